#include "win32/setup_dialog.h"

#include <cmath>
#include <map>
#include <memory>
#include <optional>

#include "core/failure.h"
#include "core/setup_layout.h"
#include "core/setup_settings.h"
#include "core/draw_list_renderer.h"
#include "win32/gdi_picture.h"
#include "win32/open_file_chooser.h"
#include "core/picture_store.h"
#include "win32/program_pictures.h"
#include "win32/resource_ids.h"
#include "win32/wide_text.h"
#include "win32/window_dpi.h"

namespace vorl {
namespace {

// What one open dialog works with.
struct Setup {
  Setup(SettingsFile& settingsFile, HWND ownerWindow, std::unique_ptr<SystemFileChooser> systemChooser)
      : settings(settingsFile),
        owner(ownerWindow),
        chooser(systemChooser.get()),
        fileDialog(std::move(systemChooser)) {}
  Setup(const Setup&) = delete;
  Setup& operator=(const Setup&) = delete;

  SettingsFile& settings;
  HWND owner;
  SystemFileChooser* chooser;  // owned by fileDialog
  OpenFileDialog fileDialog;
  HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
  PictureStore pictures{readProgramPicture};
  std::map<const SetupControl*, std::unique_ptr<GdiPicture>> previews;
  std::map<double, HFONT> fonts;  // by size in points, at the dialog's scale
  double scale = 1;               // of the design: the monitor's, or less where it would not fit
  std::optional<Failure> failure;

  ~Setup() {
    DeleteObject(black);
    for (const auto& [points, font] : fonts) DeleteObject(font);
  }
};

int controlId(const SetupControl& control) {
  return VORL_FIRST_SETUP_CONTROL + static_cast<int>(&control - setupControls().data());
}

HWND item(HWND dialog, const SetupControl& control) { return GetDlgItem(dialog, controlId(control)); }

const SetupControl* controlOf(int id) {
  const int index = id - VORL_FIRST_SETUP_CONTROL;
  const std::span<const SetupControl> controls = setupControls();
  return index >= 0 && index < static_cast<int>(controls.size()) ? &controls[static_cast<std::size_t>(index)] : nullptr;
}

struct WindowKind {
  const wchar_t* windowClass;
  DWORD style;
  DWORD extendedStyle = 0;
};

WindowKind windowKindOf(SetupControlKind kind) {
  switch (kind) {
    case SetupControlKind::Option: return {L"BUTTON", BS_AUTORADIOBUTTON};
    case SetupControlKind::Preview: return {L"STATIC", SS_OWNERDRAW};
    case SetupControlKind::PathBox: return {L"EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case SetupControlKind::PathLabel: return {L"STATIC", SS_LEFT};
    case SetupControlKind::BrowseButton: return {L"BUTTON", BS_PUSHBUTTON};
    case SetupControlKind::ExitButton: return {L"BUTTON", BS_DEFPUSHBUTTON};
    // The watcher's row is the Linux dialog's only.
    case SetupControlKind::WatchCheck:
    case SetupControlKind::WatchMinutes:
    case SetupControlKind::WatchLabel: break;
  }
  return {L"STATIC", 0};
}

void createControls(HWND dialog) {
  // Made in the design's sibling order and kept in it: the system's tab order follows the
  // windows' order, and where two controls overlap the one earlier lies in front. Lying behind
  // another, a control leaves the other's area alone when it paints.
  const std::vector<const SetupControl*> order = setupSiblingOrder(SetupPlatform::Windows);
  // The options are one group of radio buttons, which the system takes to run from one control
  // that starts a group to the next: nothing between the first option and the last starts one.
  std::size_t firstOption = order.size(), lastOption = 0;
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (order[i]->kind != SetupControlKind::Option) continue;
    firstOption = std::min(firstOption, i);
    lastOption = i;
  }
  HWND previous = HWND_TOP;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const SetupControl& control = *order[i];
    const WindowKind kind = windowKindOf(control.kind);
    DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | kind.style;
    if (control.tab) style |= WS_TABSTOP;
    if (i <= firstOption || i > lastOption) style |= WS_GROUP;
    const HWND window = CreateWindowExW(
        kind.extendedStyle, kind.windowClass, wideFromUtf8(setupCaption(control)).c_str(), style, 0, 0, 0, 0, dialog,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId(control))), GetModuleHandleW(nullptr), nullptr);
    if (!window) throw Failure(std::string("cannot make the setup dialog's control ") + control.name);
    SetWindowPos(window, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    previous = window;
  }
}

HFONT fontOf(Setup& setup, double points) {
  HFONT& font = setup.fonts[points];
  if (!font)
    font = CreateFontW(-setupFontPixels(points, setup.scale), 0, 0, 0, FW_BOLD, FALSE, FALSE,
                       FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, L"Arial");
  return font;
}

std::unique_ptr<GdiPicture> previewPicture(const SetupControl& preview, const PixelRect& box, double ratio,
                                           const PictureStore& pictures) {
  auto picture = std::make_unique<GdiPicture>(box.width, box.height);
  DrawList list;
  drawSetupPreview(list, preview, ratio);
  renderDrawList(picture->pixels(), list, {0, 0, box.width, box.height}, pictures);
  return picture;
}

// The window's outer size: the design's client area at the scale with the frame about it, the
// frame at the window's resolution.
SIZE outerSize(HWND dialog, double scale, UINT dpi) {
  const PixelSize client = setupClientSize(scale);
  return outerSizeAt({client.width, client.height}, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)),
                     static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)), dpi);
}

// A monitor's work area: the monitor less its task bars.
RECT workAreaOf(HMONITOR monitor) {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  GetMonitorInfoW(monitor, &info);
  return info.rcWork;
}

// Sizes the window, its controls, their fonts and the previews for the resolution, at the largest
// scale up to it at which the dialog fits the monitor's work area.
void layOut(HWND dialog, Setup& setup, UINT dpi, HMONITOR monitor) {
  const RECT work = workAreaOf(monitor);
  const SIZE frame = outerSize(dialog, 0, dpi);
  setup.scale = setupDialogScale(static_cast<double>(dpi) / kStandardDpi,
                                 {work.right - work.left, work.bottom - work.top}, {frame.cx, frame.cy});
  const SIZE outer = outerSize(dialog, setup.scale, dpi);
  SetWindowPos(dialog, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  for (const auto& [points, font] : setup.fonts) DeleteObject(font);
  setup.fonts.clear();
  for (const SetupControl& control : setupControls()) {
    if (!shownOn(SetupPlatform::Windows, control)) continue;
    const PixelRect box = twipsToPixels(control.box, setup.scale);
    const HWND window = item(dialog, control);
    SetWindowPos(window, nullptr, box.left, box.top, box.width, box.height, SWP_NOZORDER | SWP_NOACTIVATE);
    if (control.kind == SetupControlKind::Preview)
      setup.previews[&control] = previewPicture(control, box, setup.scale, setup.pictures);
    else
      SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(fontOf(setup, control.fontPoints)), TRUE);
  }
}

// The monitor the dialog opens on: its owner's, else the primary one.
HMONITOR openingMonitor(HWND dialog, HWND owner) {
  return MonitorFromWindow(owner ? owner : dialog, MONITOR_DEFAULTTOPRIMARY);
}

// Where the design centres it on its monitor, kept inside the work area.
void place(HWND dialog, HMONITOR on) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(on, &monitor);
  const auto pixelRectOf = [](const RECT& r) { return PixelRect{r.left, r.top, r.right - r.left, r.bottom - r.top}; };
  RECT outer{};
  GetWindowRect(dialog, &outer);
  const PixelPoint at = setupDialogPlace(pixelRectOf(monitor.rcMonitor), pixelRectOf(monitor.rcWork),
                                         {outer.right - outer.left, outer.bottom - outer.top});
  SetWindowPos(dialog, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void select(HWND dialog, DisplayKind option) {
  for (const DisplayKind kind : displays())
    SendMessageW(item(dialog, setupControl(SetupControlKind::Option, kind)), BM_SETCHECK,
                 kind == option ? BST_CHECKED : BST_UNCHECKED, 0);
}

DisplayKind selected(HWND dialog) {
  for (const DisplayKind kind : displays())
    if (SendMessageW(item(dialog, setupControl(SetupControlKind::Option, kind)), BM_GETCHECK, 0, 0) == BST_CHECKED)
      return kind;
  return initialOption();
}

HWND pathBox(HWND dialog) { return item(dialog, setupControl(SetupControlKind::PathBox)); }

std::wstring textOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

void open(HWND dialog, Setup& setup) {
  SetWindowTextW(dialog, wideFromUtf8(kSetupTitle).c_str());
  setup.chooser->setOwner(dialog);
  createControls(dialog);
  const HMONITOR monitor = openingMonitor(dialog, setup.owner);
  layOut(dialog, setup, windowDpi(dialog), monitor);
  place(dialog, monitor);
  const SetupChoice choice = loadSetupChoice(setup.settings);
  select(dialog, choice.option);
  SetWindowTextW(pathBox(dialog), wideFromUtf8(choice.picturePath).c_str());
  SetFocus(item(dialog, setupControl(SetupControlKind::ExitButton)));
}

// Returns true when the dialog may close.
bool save(HWND dialog, Setup& setup) {
  const SetupChoice choice{selected(dialog), utf8FromWide(textOf(pathBox(dialog)))};
  if (const std::optional<std::string> refusal = saveSetupChoice(setup.settings, choice)) {
    MessageBoxW(dialog, wideFromUtf8(*refusal).c_str(), wideFromUtf8(kSetupTitle).c_str(), MB_OK | MB_ICONWARNING);
    // Back in the dialog, the user goes on where the fault is.
    SetFocus(pathBox(dialog));
    return false;
  }
  return true;
}

void browse(HWND dialog, Setup& setup) {
  setup.fileDialog.showOpen(utf8FromWide(textOf(pathBox(dialog))));
  // Also after a cancel: the box then shows the file chosen last, or nothing.
  SetWindowTextW(pathBox(dialog), wideFromUtf8(setup.fileDialog.fileName).c_str());
}

void handleCommand(HWND dialog, Setup& setup, int id) {
  const SetupControl* control = controlOf(id);
  if (id == IDOK || (control && control->kind == SetupControlKind::ExitButton)) {
    if (save(dialog, setup)) EndDialog(dialog, IDOK);
  } else if (id == IDCANCEL) {
    EndDialog(dialog, IDCANCEL);  // closed without "Exit": nothing is saved
  } else if (control && control->kind == SetupControlKind::BrowseButton) {
    browse(dialog, setup);
  }
}

void drawPreview(const DRAWITEMSTRUCT& drawn, const Setup& setup) {
  const auto found = setup.previews.find(controlOf(static_cast<int>(drawn.CtlID)));
  if (found == setup.previews.end()) return;
  const RECT& r = drawn.rcItem;
  BitBlt(drawn.hDC, r.left, r.top, r.right - r.left, r.bottom - r.top, found->second->dc(), 0, 0, SRCCOPY);
}

// The design's size, which may be larger than the screen: the system would keep a window that
// can be resized to the screen's size.
void allowDesignSize(HWND dialog, const Setup& setup, MINMAXINFO& limits) {
  const SIZE outer = outerSize(dialog, setup.scale, windowDpi(dialog));
  limits.ptMaxTrackSize.x = std::max(limits.ptMaxTrackSize.x, outer.cx);
  limits.ptMaxTrackSize.y = std::max(limits.ptMaxTrackSize.y, outer.cy);
}

// Moved to a monitor of another resolution: laid out anew there, where the system suggests.
void rescale(HWND dialog, Setup& setup, UINT dpi, const RECT& suggested) {
  layOut(dialog, setup, dpi, MonitorFromRect(&suggested, MONITOR_DEFAULTTONEAREST));
  SetWindowPos(dialog, nullptr, suggested.left, suggested.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(dialog, nullptr, TRUE);
}

INT_PTR CALLBACK dialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) SetWindowLongPtrW(dialog, DWLP_USER, lParam);
  auto* setup = reinterpret_cast<Setup*>(GetWindowLongPtrW(dialog, DWLP_USER));
  if (!setup) return FALSE;
  try {
    switch (message) {
      case WM_INITDIALOG: open(dialog, *setup); return FALSE;  // the focus is set
      case WM_COMMAND: handleCommand(dialog, *setup, LOWORD(wParam)); return TRUE;
      case WM_DRAWITEM: drawPreview(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), *setup); return TRUE;
      case WM_GETMINMAXINFO: allowDesignSize(dialog, *setup, *reinterpret_cast<MINMAXINFO*>(lParam)); return TRUE;
      case WM_DPICHANGED: rescale(dialog, *setup, HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam)); return TRUE;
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
  Setup setup(settings, owner, std::make_unique<SystemFileChooser>(owner));
  DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(VORL_SETUP_DIALOG), owner, dialogProcedure,
                  reinterpret_cast<LPARAM>(&setup));
  if (setup.failure) throw *setup.failure;
}

}  // namespace vorl
