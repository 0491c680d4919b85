// The address edit: with 5 MB of text a keystroke, a paste of 100 KB and an undo, each
// until the window has painted it (the edit and status panel 1, which mirrors it); the
// same steps on a 100-character text against a plain QLineEdit of the same size and
// font; and the memory 5 MB takes above the window's idle peak.

#include "bench_support.h"
#include "toolkit/std_ctrls.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include <sys/resource.h>

#include <cstdio>

namespace {

long peakKb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// One step and the paint it causes.
template <class F>
double stepMs(F&& step) {
  return timeMs([&] {
    step();
    QCoreApplication::processEvents();
  });
}

}  // namespace

int main(int argc, char** argv) {
  if (!openForm(argc, argv)) std::fprintf(stderr, "the window was not exposed\n");
  TEdit* edit = Form1->Edit1;
  edit->setFocus();
  QTest::qWait(100);
  const long idlePeak = peakKb();

  // 5 MB of text, edited in its middle.
  constexpr int kBig = 5 * 1024 * 1024;
  std::vector<double> bigKey, bigPaste, bigUndo;
  {
    edit->SetText(QString("0123456789abcdef").repeated(kBig / 16));
    QCoreApplication::processEvents();
    const QString clip = QString("paste me ").repeated(100 * 1024 / 9);
    for (int round = 0; round < 15; ++round) {
      edit->setCursorPosition(kBig / 2 + round);
      QCoreApplication::processEvents();
      bigKey.push_back(stepMs([&] { QTest::keyClick(edit, 'x'); }));
      QApplication::clipboard()->setText(clip);
      bigPaste.push_back(stepMs([&] { QTest::keySequence(edit, QKeySequence::Paste); }));
      bigUndo.push_back(stepMs([&] { QTest::keySequence(edit, QKeySequence::Undo); }));
    }
  }
  const long bigPeak = peakKb();
  const bool whole = edit->text().size() == kBig + 15;

  // 100 characters: a toolkit edit against a plain line edit, each alone in a window
  // of the form's size where Edit1 stands, with Edit1's font; and Edit1 itself, whose
  // every change also repaints status panel 1.
  std::vector<double> key[3], paste[3], undo[3];
  bool same = true;
  {
    QWidget window[2];
    auto* toolkitEdit = new TEdit(&window[0]);
    auto* plain = new QLineEdit(&window[1]);
    QWidget* edits[3] = {toolkitEdit, plain, edit};
    for (int side = 0; side < 2; ++side) {
      window[side].resize(Form1->size());
      edits[side]->setGeometry(QRect(edit->mapTo(Form1, QPoint(0, 0)), edit->size()));
      edits[side]->setFont(edit->font());
      window[side].show();
      if (!QTest::qWaitForWindowExposed(&window[side])) std::fprintf(stderr, "a plain window was not exposed\n");
    }
    const QString hundred = QString("about:blank ").repeated(9).left(100);
    toolkitEdit->SetText(hundred);
    plain->setText(hundred);
    edit->SetText(hundred);
    QApplication::clipboard()->setText("a pasted address");
    for (int round = 0; round < 300; ++round)
      for (int side = 0; side < 3; ++side) {
        QWidget* w = edits[side];
        QTest::keyClick(w, Qt::Key_Home);
        for (int i = 0; i < 40; ++i) QTest::keyClick(w, Qt::Key_Right);
        QCoreApplication::processEvents();
        key[side].push_back(stepMs([&] { QTest::keyClick(w, 'x'); }) / 2 +
                            stepMs([&] { QTest::keyClick(w, Qt::Key_Backspace); }) / 2);
        paste[side].push_back(stepMs([&] { QTest::keySequence(w, QKeySequence::Paste); }));
        undo[side].push_back(stepMs([&] { QTest::keySequence(w, QKeySequence::Undo); }));
      }
    same = toolkitEdit->text() == plain->text() && edit->text() == plain->text();
  }

  const double k = median(bigKey), p = median(bigPaste), u = median(bigUndo);
  // The slowest step of each kind, to show the spread on a busy machine.
  const auto slowest = [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); };
  std::printf("address edit (platform %s), each step until painted, medians\n",
              qPrintable(QGuiApplication::platformName()));
  std::printf("  5 MB: keystroke %.2f ms, paste of 100 KB %.2f ms, undo of the paste %.2f ms\n", k, p, u);
  std::printf("  5 MB: slowest keystroke %.2f ms, paste %.2f ms, undo %.2f ms (of %d each; the first keystroke %.2f ms)%s\n",
              slowest(bigKey), slowest(bigPaste), slowest(bigUndo), int(bigKey.size()), bigKey.front(),
              whole ? "" : "  (the text came out wrong)");
  const char* names[3] = {"keystroke", "paste of 16 characters", "undo of the paste"};
  const std::vector<double>* steps[3] = {key, paste, undo};
  double ratios[3] = {};
  for (int i = 0; i < 3; ++i) {
    const double ours = median(steps[i][0]), theirs = median(steps[i][1]), ratio = ours / theirs;
    std::printf("  100 characters: %s %.3f ms, plain QLineEdit %.3f ms, ratio %.2f\n", names[i], ours, theirs, ratio);
    ratios[i] = ratio;
  }
  std::printf("  (Edit1 in the window, with status panel 1 following it: keystroke %.3f ms, paste %.3f ms, undo %.3f ms)\n",
              median(key[2]), median(paste[2]), median(undo[2]));
  if (!same) std::printf("  (the two edits ended with different texts)\n");
  const double textMb = kBig * 2.0 / (1024 * 1024);
  const double aboveMb = (bigPeak - idlePeak) / 1024.0;
  std::printf("  memory: peak %.1f MB above the idle peak for a text of %.1f MB as UTF-16, ratio %.2f\n", aboveMb,
              textMb, aboveMb / textMb);
  printGoal("5 MB: keystroke until painted, ms", k, 16);
  printGoal("5 MB: paste of 100 KB until painted, ms", p, 16);
  printGoal("5 MB: undo of the paste until painted, ms", u, 16);
  printGoal("100 characters: keystroke / plain QLineEdit", ratios[0], 1.2);
  printGoal("100 characters: paste / plain QLineEdit", ratios[1], 1.2);
  printGoal("100 characters: undo / plain QLineEdit", ratios[2], 1.2);
  printGoal("5 MB: peak memory above the idle peak / the text's size", aboveMb / textMb, 3);
  Application->Finalize();
  return 0;
}
