#pragma once
// The application object: start-up, the message loop, the current hint with its
// tooltips and status-bar feed, and the handler for exceptions that escape events.

#include "toolkit/classes.h"
#include "toolkit/desktop_metrics.h"
#include "toolkit/events.h"
#include "toolkit/hints.h"

#include <QPointer>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

class QApplication;
class TForm;

// The application keeps the current hint: the controls reach it as the hint feed.
class TApplication : public THintFeed {
 public:
  TApplication();
  ~TApplication() override;

  // The platforms to run on where the session offers them, in the order given, in Qt's
  // names ("xcb" for X11, "wayland"): set it before Initialize, which starts on one of
  // them. The user's choice (-platform, QT_QPA_PLATFORM) still comes first. Without
  // one, Qt chooses among those the session offers.
  void SetPreferredPlatforms(const std::vector<String>& Platforms) { m_platforms = Platforms; }
  // The measures of the desktop the program's forms were laid out on; set them before
  // the first form is made.
  void SetMetrics(const TDesktopMetrics& Metrics) { SetDesktopMetrics(Metrics); }

  void Initialize(int& argc, char** argv);
  // The title the user sees: the main window's caption and that of the error boxes.
  const String& Title() const { return m_title; }
  void SetTitle(const String& Value);
  // The identifier the desktop knows the program by: the name of its desktop entry, the
  // window class (WM_CLASS) and the Wayland app id. Set it before a form is first shown.
  void SetDesktopName(const String& Value);

  // Creates a form from its stored description; the first one becomes the main form.
  template <class T>
  void CreateForm(T*& Reference) {
    BeginFormBuild();
    try {
      Reference = new T();
    } catch (...) {
      EndFormBuild();
      throw;
    }
    EndFormBuild();
    FormCreated(Reference);
  }
  TForm* MainForm() const { return m_mainForm; }

  // Shows the main form and runs the message loop until it closes; always returns 0.
  int Run();
  // Destroys the forms and the Qt application; Run does it on its way out.
  void Finalize();

  // The status part of the hint last resolved.
  const String& Hint() const { return m_hint; }
  // Resolves the hint under the pointer (or of the highlighted menu item) and delivers
  // it if it changed. Runs whenever the message loop goes idle, if anything happened
  // since that can change what lies under the pointer.
  void UpdateHint();
  // Makes the next idle pass resolve the hint anew.
  void InvalidateHint() override { m_hintStale = true; }
  // While set (a menu bar's button highlighted from the keyboard), the hint is that
  // control's, not the one under the pointer.
  void SetHintSource(QWidget* Control) override;

  void AddHintDisplay(THintDisplay* Display) override;
  void RemoveHintDisplay(THintDisplay* Display) override;

  // Shows the message of an exception that escaped an event handler. OnException,
  // when set, takes its place (tests use it).
  void HandleException(const std::exception& E);
  std::function<void(const std::exception&)> OnException;

 private:
  void ApplyProcessSettings(int argc, char** argv);
  void WatchApplicationEvents();
  void LoadTranslations();
  void FormCreated(TForm* Form);

  std::vector<String> m_platforms;
  std::unique_ptr<QApplication> m_app;
  QPointer<QObject> m_watcher;
  // Owns the translators installed, with the Qt application.
  QPointer<QObject> m_translations;
  TForm* m_mainForm = nullptr;
  String m_title;
  String m_hint;
  bool m_hintStale = true;
  QPointer<QWidget> m_hintSource;
  std::vector<THintDisplay*> m_displays;
};

extern TApplication* Application;
