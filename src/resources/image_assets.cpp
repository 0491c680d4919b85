/*
 * Puts the compiled-in pictures where the form needs them: three image lists, two image holders
 * and the window icon. CreateImageAssets creates each list and has Fill add one table of pictures
 * to it, in table order. It must run before anything uses the lists, such as the tool bar page's
 * handler that swaps ImageList1 and ImageList2.
 */
#include "main_form.h"
#include "toolkit/graphics.h"

// The pictures are XPM text written by scripts/make_pictures.py and compiled in; each is
// read when it is first shown.
#include "resources/pictures/list1_00.xpm"
#include "resources/pictures/list1_01.xpm"
#include "resources/pictures/list1_02.xpm"
#include "resources/pictures/list1_03.xpm"
#include "resources/pictures/list1_04.xpm"
#include "resources/pictures/list1_05.xpm"
#include "resources/pictures/list1_06.xpm"
#include "resources/pictures/list1_07.xpm"
#include "resources/pictures/list1_08.xpm"
#include "resources/pictures/list1_09.xpm"
#include "resources/pictures/list1_10.xpm"
#include "resources/pictures/list2_00.xpm"
#include "resources/pictures/list2_01.xpm"
#include "resources/pictures/list2_02.xpm"
#include "resources/pictures/list2_03.xpm"
#include "resources/pictures/list2_04.xpm"
#include "resources/pictures/list2_05.xpm"
#include "resources/pictures/list2_06.xpm"
#include "resources/pictures/list2_07.xpm"
#include "resources/pictures/list2_08.xpm"
#include "resources/pictures/list2_09.xpm"
#include "resources/pictures/list2_10.xpm"
#include "resources/pictures/bands_00.xpm"
#include "resources/pictures/bands_01.xpm"
#include "resources/pictures/bands_02.xpm"
#include "resources/pictures/bitmap1.xpm"
#include "resources/pictures/bitmap2.xpm"
#include "resources/pictures/window_icon_16.xpm"
#include "resources/pictures/window_icon_32.xpm"

namespace {

// A picture's place in the table becomes its index in the list, so list1_03 is image 3. Keep this
// table and ColourPictures equally long, because the tool bar page shows either list on the same
// buttons.
constexpr const char* const* GreyPictures[] = {
    list1_00_xpm, list1_01_xpm, list1_02_xpm, list1_03_xpm, list1_04_xpm, list1_05_xpm,
    list1_06_xpm, list1_07_xpm, list1_08_xpm, list1_09_xpm, list1_10_xpm};
constexpr const char* const* ColourPictures[] = {
    list2_00_xpm, list2_01_xpm, list2_02_xpm, list2_03_xpm, list2_04_xpm, list2_05_xpm,
    list2_06_xpm, list2_07_xpm, list2_08_xpm, list2_09_xpm, list2_10_xpm};
constexpr const char* const* BandPictures[] = {bands_00_xpm, bands_01_xpm, bands_02_xpm};

// Taking the table by reference to an array lets the compiler deduce N, so a picture added to a
// table is loaded with no count to update.
template <std::size_t N>
void Fill(TImageList* List, const char* const* const (&Pictures)[N]) {
  for (const char* const* xpm : Pictures) List->Add(TBitmap::FromStaticXpm(xpm));
}

}  // namespace

void TForm1::CreateImageAssets() {
  ImageList1 = Create<TImageList>(this, "ImageList1");
  Fill(ImageList1, GreyPictures);
  ImageList2 = Create<TImageList>(this, "ImageList2");
  Fill(ImageList2, ColourPictures);
  ImageListCB1 = Create<TImageList>(this, "ImageListCB1");
  Fill(ImageListCB1, BandPictures);

  // The background pictures' holders lie under the page area and are never seen.
  Image1 = Create<TImage>(this, "Image1", {.Left = 8, .Top = 256, .Width = 105, .Height = 105});
  Image1->Picture()->SetBitmap(TBitmap::FromStaticXpm(bitmap1_xpm));
  Image2 = Create<TImage>(this, "Image2", {.Left = 120, .Top = 256, .Width = 105, .Height = 105});
  TBitmap bitmap2 = TBitmap::FromStaticXpm(bitmap2_xpm);
  // The format is set on the local bitmap before it is handed over, so Image2 is given the 24-bit
  // picture. Image1 gets its bitmap as loaded.
  bitmap2.SetPixelFormat(pf24bit);
  Image2->Picture()->SetBitmap(bitmap2);

  // Both pictures go into one icon, so that the desktop can choose between them by the size it
  // needs.
  SetIcon(IconFromBitmaps({TBitmap::FromXpm(window_icon_16_xpm), TBitmap::FromXpm(window_icon_32_xpm)}));
}
