#include "win32/setup_dialog.h"

#include <array>
#include <optional>

#include "core/setup_design.h"
#include "core/setup_settings.h"
#include "win32/open_file_chooser.h"
#include "win32/resource_ids.h"
#include "win32/setup_previews.h"
#include "win32/wide_text.h"

namespace vorl {
namespace {

struct Placed {
  int id;
  TwipsRect design;
};

constexpr std::array<Placed, 11> kControls{{
    {VORL_EXIT_BUTTON, kExitButtonTwips},
    {VORL_ANALOG_OPTION, kAnalogOptionTwips},
    {VORL_LIPS_OPTION, kLipsOptionTwips},
    {VORL_LOGO_OPTION, kLogoOptionTwips},
    {VORL_CUSTOM_OPTION, kCustomOptionTwips},
    {VORL_PATH_BOX, kPathBoxTwips},
    {VORL_BROWSE_BUTTON, kBrowseButtonTwips},
    {VORL_PATH_LABEL, kPathLabelTwips},
    {VORL_FACE_PREVIEW, kFacePreviewTwips},
    {VORL_LIPS_PREVIEW, kLipsPreviewTwips},
    {VORL_LOGO_PREVIEW, kLogoPreviewTwips},
}};

// What one open dialog works with.
struct Setup {
  SettingsFile& settings;
  SetupPreviews previews;
  SystemFileChooser* chooser;  // owned by fileDialog
  OpenFileDialog fileDialog;
  HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
  std::optional<Failure> failure;
};

// Twips at the window's resolution: 1440 twips an inch, so 15 a pixel at 96 dots per inch.
int scaled(int twips, UINT dpi) { return MulDiv(twips, static_cast<int>(dpi), 1440); }

void placeControls(HWND dialog) {
  const UINT dpi = GetDpiForWindow(dialog);
  RECT frame{0, 0, scaled(kSetupWidthTwips, dpi), scaled(kSetupHeightTwips, dpi)};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
  SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top, SWP_NOMOVE | SWP_NOZORDER);
  for (const Placed& control : kControls)
    SetWindowPos(GetDlgItem(dialog, control.id), nullptr, scaled(control.design.left, dpi),
                 scaled(control.design.top, dpi), scaled(control.design.width, dpi), scaled(control.design.height, dpi),
                 SWP_NOZORDER | SWP_NOACTIVATE);
  // Centred on the monitor it opens on.
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(dialog, MONITOR_DEFAULTTOPRIMARY), &monitor);
  RECT outer{};
  GetWindowRect(dialog, &outer);
  const RECT& area = monitor.rcWork;
  SetWindowPos(dialog, nullptr, area.left + (area.right - area.left - (outer.right - outer.left)) / 2,
               area.top + (area.bottom - area.top - (outer.bottom - outer.top)) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void load(HWND dialog, Setup& setup) {
  const SetupChoice choice = loadSetupChoice(setup.settings);
  CheckRadioButton(dialog, VORL_ANALOG_OPTION, VORL_CUSTOM_OPTION, VORL_ANALOG_OPTION + choice.option - kFirstOption);
  SetDlgItemTextW(dialog, VORL_PATH_BOX, wideFromUtf8(choice.picturePath).c_str());
}

std::wstring pathBoxText(HWND dialog) {
  const HWND box = GetDlgItem(dialog, VORL_PATH_BOX);
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(box)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(box, text.data(), static_cast<int>(text.size()))));
  return text;
}

// Returns true when the dialog may close.
bool save(HWND dialog, Setup& setup) {
  SetupChoice choice{kInitialOption, utf8FromWide(pathBoxText(dialog))};
  for (int option = kFirstOption; option <= kLastOption; ++option)
    if (IsDlgButtonChecked(dialog, VORL_ANALOG_OPTION + option - kFirstOption) == BST_CHECKED) choice.option = option;
  if (const std::optional<std::string> refusal = saveSetupChoice(setup.settings, choice)) {
    MessageBoxW(dialog, wideFromUtf8(*refusal).c_str(), wideFromUtf8(kSetupTitle).c_str(), MB_OK | MB_ICONWARNING);
    // Back in the dialog, the user goes on where the fault is.
    SetFocus(GetDlgItem(dialog, VORL_PATH_BOX));
    return false;
  }
  return true;
}

void browse(HWND dialog, Setup& setup) {
  setup.fileDialog.filter = kBrowseFilter;
  setup.fileDialog.filterIndex = kBrowseFilterIndex;
  setup.fileDialog.showOpen();
  // Also after a cancel: the box then shows the file chosen last, or nothing.
  SetDlgItemTextW(dialog, VORL_PATH_BOX, wideFromUtf8(setup.fileDialog.fileName).c_str());
}

void drawPreview(const DRAWITEMSTRUCT& item, Setup& setup) {
  const GdiPicture* picture = item.CtlID == VORL_FACE_PREVIEW   ? setup.previews.face.get()
                              : item.CtlID == VORL_LIPS_PREVIEW ? setup.previews.lips.get()
                                                                : setup.previews.logo.get();
  const RECT& box = item.rcItem;
  SetStretchBltMode(item.hDC, COLORONCOLOR);
  StretchBlt(item.hDC, box.left, box.top, box.right - box.left, box.bottom - box.top, picture->dc(), 0, 0,
             picture->width(), picture->height(), SRCCOPY);
}

INT_PTR handleCommand(HWND dialog, Setup& setup, WORD id) {
  if (id == VORL_EXIT_BUTTON || id == IDOK) {
    if (save(dialog, setup)) EndDialog(dialog, IDOK);
  } else if (id == IDCANCEL) {
    EndDialog(dialog, IDCANCEL);  // closed without "Exit": nothing is saved
  } else if (id == VORL_BROWSE_BUTTON) {
    browse(dialog, setup);
  }
  return TRUE;
}

INT_PTR CALLBACK dialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) SetWindowLongPtrW(dialog, DWLP_USER, lParam);
  auto* setup = reinterpret_cast<Setup*>(GetWindowLongPtrW(dialog, DWLP_USER));
  if (!setup) return FALSE;
  try {
    switch (message) {
      case WM_INITDIALOG:
        setup->chooser->setOwner(dialog);
        placeControls(dialog);
        load(dialog, *setup);
        SetFocus(GetDlgItem(dialog, VORL_EXIT_BUTTON));
        return FALSE;  // the focus is set
      case WM_COMMAND: return handleCommand(dialog, *setup, LOWORD(wParam));
      case WM_DRAWITEM: drawPreview(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam), *setup); return TRUE;
      case WM_CTLCOLORDLG:
      case WM_CTLCOLORSTATIC:
      case WM_CTLCOLORBTN:
        // White text on the window's black background, for the options and the label.
        SetTextColor(reinterpret_cast<HDC>(wParam), RGB(255, 255, 255));
        SetBkColor(reinterpret_cast<HDC>(wParam), RGB(0, 0, 0));
        return reinterpret_cast<INT_PTR>(setup->black);
    }
  } catch (const Failure& failure) {
    // Carried out of the dialog's loop to the program's own handler.
    setup->failure = failure;
    EndDialog(dialog, IDABORT);
    return TRUE;
  }
  return FALSE;
}

}  // namespace

void runSetupDialog(SettingsFile& settings, HWND owner) {
  auto chooser = std::make_unique<SystemFileChooser>(owner);
  SystemFileChooser* chooserSeen = chooser.get();
  Setup setup{
      settings,    makeSetupPreviews(), chooserSeen, OpenFileDialog(std::move(chooser)), CreateSolidBrush(RGB(0, 0, 0)),
      std::nullopt};
  DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(VORL_SETUP_DIALOG), owner, dialogProcedure,
                  reinterpret_cast<LPARAM>(&setup));
  DeleteObject(setup.black);
  if (setup.failure) throw *setup.failure;
}

}  // namespace vorl
