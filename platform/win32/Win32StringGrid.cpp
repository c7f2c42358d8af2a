// The string grid: Windows has none, so this one is drawn and driven here, over the grid's
// content and rules in the core.
#include <windowsx.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/controls/GridColumns.h"
#include "platform/core/controls/GridCursor.h"
#include "platform/core/controls/GridKeys.h"
#include "platform/core/text/MessageText.h"
#include "platform/core/text/Utf8.h"
#include "platform/widgets/TStringGrid.h"
#include "platform/widgets/peers/GridPeer.h"
#include "platform/win32/Win32Accessibility.h"
#include "platform/win32/Win32Peers.h"

namespace {

// Pixels between a cell's left and top edges and its text. LabelWidth and TipText reckon with it
// too, so that what they measure matches what Paint draws.
constexpr int kTextInset = 2;
// The key codes that the core's key functions compare a pressed key with. Windows has one virtual
// key for both Enter keys, so VK_RETURN fills two places.
constexpr ToolkitKeyCodes kWin32Keys{VK_INSERT, VK_DELETE, VK_RETURN, VK_RETURN, VK_BACK,
                                     VK_F2,     VK_ESCAPE, VK_LEFT,   VK_RIGHT,  VK_UP,
                                     VK_DOWN,   VK_PRIOR,  VK_NEXT,   VK_HOME,   VK_END};

// Declared ahead because OpenEditor installs it, while its body needs the whole class below.
LRESULT CALLBACK EditorProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);

// Cells are numbered with the fixed ones included, and scrolling goes by whole cells: firstCol_
// and firstRow_ name the first data cell in view. At most one editor, a child window over the
// current cell, is open at a time. Moving the cursor, scrolling or losing the focus ends it with
// its text kept.
class Win32GridPeer : public Win32Peer<GridPeer>, public AccessibleParts {
 public:
  explicit Win32GridPeer(TStringGrid& grid) : Win32Peer(grid), grid_(grid) {}

  // For a screen reader: a table whose parts are its cells, row by row, headings and row
  // labels included.
  long Role() const override { return ROLE_SYSTEM_TABLE; }
  std::wstring Name() const override { return {}; }
  // Part ids run from 1 to this count; 0 means no part.
  long PartCount() const override { return grid_.ColCount() * grid_.RowCount(); }
  AccessiblePart Part(long id) const override;
  long FocusedPart() const override { return PartOf(Current()); }
  long PartAt(POINT client) const override {
    const std::optional<GridCell> cell = CellAt(client.x, client.y);
    return cell ? PartOf(*cell) : 0;
  }
  // Row by row, from 1. With 4 columns the cell at column 2, row 1 is part 1 * 4 + 2 + 1 = 7, and
  // Part turns it back: 6 % 4 = 2, 6 / 4 = 1. An id thus holds only while the number of columns
  // stays the same.
  long PartOf(GridCell cell) const { return cell.row * grid_.ColCount() + cell.col + 1; }

  TStringGrid& Grid() const { return grid_; }
  // The pixel kept free after each cell for its line. Either option gives it in both directions,
  // and Paint then draws both lines.
  int Line() const {
    const TGridOptions& o = grid_.Options();
    return o.contains(goVertLine) || o.contains(goHorzLine) ? 1 : 0;
  }
  int ColStep() const { return grid_.ScreenColWidth() + Line(); }
  int RowStep() const { return grid_.ScreenRowHeight() + Line(); }
  // The row labels' column (the one fixed column, if any) as shown, and with its line.
  int LabelWidth() const;
  // Where the data columns begin: 0 without a fixed column.
  int LabelStep() const { return grid_.FixedCols() > 0 ? LabelWidth() + Line() : 0; }
  // Measured again once a label or the font has changed.
  void LabelsChanged() { widestLabel_.reset(); }

  // The cell's rectangle in the client area, scrolled data cells behind the fixed ones.
  RECT CellRect(int col, int row) const {
    // The rectangle leaves out the cell's line. With one fixed row and firstRow_ 5, row 5 stands
    // at (5 - 5 + 1) = 1 step, just below the heading; row 4 would come out at 0, on the heading
    // itself, which is why Paint skips such rows.
    const bool label = col < grid_.FixedCols();
    const int x = label ? 0 : LabelStep() + (col - firstCol_) * ColStep();
    const int y = row < grid_.FixedRows() ? row * RowStep()
                                          : (row - firstRow_ + grid_.FixedRows()) * RowStep();
    return {x, y, x + (label ? LabelWidth() : grid_.ScreenColWidth()), y + grid_.ScreenRowHeight()};
  }
  // The inverse of CellRect; a point on a line belongs to the cell left of it or above it. With
  // rows 20 apart, one fixed row and firstRow_ 5, y = 47 gives 47 / 20 = 2, then 2 - 1 + 5 = row
  // 6.
  std::optional<GridCell> CellAt(int x, int y) const {
    // A captured mouse reports places outside the window. Division rounds towards zero, so without
    // this a y of -5 would pass for row 0.
    if (x < 0 || y < 0) return std::nullopt;
    const int labels = LabelStep();
    int col = x < labels ? 0 : (x - labels) / ColStep() + firstCol_;
    int row = y / RowStep();
    if (row >= grid_.FixedRows()) row = row - grid_.FixedRows() + firstRow_;
    if (col >= grid_.ColCount() || row >= grid_.RowCount()) return std::nullopt;
    return GridCell{col, row};
  }
  // Whole rows only: 110 pixels with rows 20 apart and one fixed row give (110 - 20) / 20 = 4. At
  // least 1, so that paging still moves in a very low window.
  int VisibleRows() const {
    RECT client{};
    ::GetClientRect(Handle(), &client);
    return std::max<int>(1, (client.bottom - grid_.FixedRows() * RowStep()) / RowStep());
  }
  // Adding the line makes up for the last column's, which needs no room: with labels taking 61 of
  // 300 pixels and columns 60 apart, (300 - 61 + 1) / 60 = 4, as four columns need only 4 * 60 - 1
  // = 239.
  int VisibleCols() const {
    RECT client{};
    ::GetClientRect(Handle(), &client);
    // A column is in view when its cell is, its line past the edge or not.
    return std::max<int>(1, (client.right - LabelStep() + Line()) / ColStep());
  }

  void CellChanged(int col, int row) override;
  void ContentChanged() override;
  // The change runs first, since ContentChanged measures and scrolls by the new counts. The same
  // holds for the columns below.
  void ChangeDataRows(int, const std::function<void()>& change) override {
    change();
    ContentChanged();
  }
  void ChangeDataCols(int, const std::function<void()>& change) override {
    change();
    ContentChanged();
  }
  // Scrolls back to the first data cell, as the old positions may now name fixed cells. The counts
  // are read only after the change.
  void ChangeFixed(const std::function<void()>& change) override {
    change();
    firstCol_ = grid_.FixedCols();
    firstRow_ = grid_.FixedRows();
    ContentChanged();
  }
  // The lines and the range selection are read from the grid's options as they are drawn.
  void ShowLook(const GridLook&) override { ContentChanged(); }
  void ShowSizes() override { ContentChanged(); }
  void SetScrollBars(bool shown) override { ::ShowScrollBar(Handle(), SB_BOTH, shown); }
  void SetBorder(bool single) override;
  GridCell Current() const override { return cursor_.Current(); }
  // Goes through MoveTo, so the text of an open editor is kept in the old cell first.
  void SetCurrent(GridCell cell) override { MoveTo(cell, false); }
  std::optional<GridBlock> Selection() const override { return cursor_.Block(); }
  void Select(const GridBlock& block) override;
  bool Editing() const override { return editor_ != nullptr; }
  // No value opens the editor with the cell's own text; a value, even an empty one, takes its
  // place.
  void StartEdit(const std::optional<std::string>& typed) override {
    const std::wstring text = typed ? WideFromUtf8(*typed) : std::wstring();
    OpenEditor(typed ? &text : nullptr);
  }
  void EndEdit(bool keep) override;

  void Paint();
  void UpdateScrollBars();
  void Scroll(int bar, int code);
  void ScrollIntoView();
  void MoveTo(GridCell cell, bool extend);
  // The current cell in view and told to a screen reader, after the cursor moved.
  void ShowMoved();
  // The editor over the current cell, holding `typed` (the cell's text where none).
  void OpenEditor(const std::wstring* typed);
  bool Key(WPARAM key);
  // A key in the editor (GridKeys); true where it is handled here.
  bool EditorKeyDown(WPARAM key);
  void Char(wchar_t c);
  void Mouse(UINT message, int x, int y);
  // The tooltip over the cells: a cell's whole text where the cell clips it.
  void MakeTooltip();
  const wchar_t* TipText();

  bool IsData(GridCell cell) const {
    return cell.col >= grid_.FixedCols() && cell.row >= grid_.FixedRows() &&
           cell.col < grid_.ColCount() && cell.row < grid_.RowCount();
  }

  GridCursor cursor_;
  // True from a press on a data cell until the button is released; the mouse is captured
  // meanwhile.
  bool dragging_ = false;
  int firstCol_ = 1, firstRow_ = 1;  // the first data column and row in view
  // Null while nothing is edited. EndEdit clears it before the window is gone, so it can't be used
  // to find a window that is being destroyed.
  HWND editor_ = nullptr;
  HWND tooltip_ = nullptr;
  std::optional<GridCell> pointed_;  // the cell under the mouse
  // Kept here because the tooltip is handed a pointer into it, valid until TipText runs again.
  std::wstring tipText_;

 private:
  int WidestText(const std::vector<std::string>& texts) const;

  TStringGrid& grid_;
  // Empty means to be measured at the next LabelWidth, a const method, hence mutable.
  mutable std::optional<int> widestLabel_;  // with its inset
};

AccessiblePart Win32GridPeer::Part(long id) const {
  // At least 1, so that a grid without columns doesn't divide by zero.
  const int cols = std::max(1, grid_.ColCount());
  const GridCell cell{static_cast<int>((id - 1) % cols), static_cast<int>((id - 1) / cols)};
  AccessiblePart part;
  part.name = WideFromUtf8(grid_.Cells(cell.col, cell.row));
  part.place = CellRect(cell.col, cell.row);
  // The corner, which is both heading and label, gets the plain cell role. Fixed cells return
  // early: they can't be selected or focused.
  const bool headingRow = cell.row < grid_.FixedRows(), labelColumn = cell.col < grid_.FixedCols();
  if (headingRow || labelColumn) {
    part.role = headingRow && !labelColumn   ? ROLE_SYSTEM_COLUMNHEADER
                : labelColumn && !headingRow ? ROLE_SYSTEM_ROWHEADER
                                             : ROLE_SYSTEM_CELL;
    part.state = STATE_SYSTEM_READONLY;
    return part;
  }
  part.value = part.name;
  // Where the cell stands: its column's heading and its row's label.
  part.description = WideFromUtf8(grid_.Cells(cell.col, 0) + " " + grid_.Cells(0, cell.row));
  part.state = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
  // Without a block the current cell stands in for it, so a reader hears it as selected, while
  // Paint highlights nothing then.
  const GridBlock selected = cursor_.Block().value_or(BoundingBlock(Current(), {}));
  if (cell.col >= selected.left && cell.col <= selected.right && cell.row >= selected.top &&
      cell.row <= selected.bottom)
    part.state |= STATE_SYSTEM_SELECTED;
  // While the editor is open it has the focus itself, so the cell isn't called focused.
  if (cell == Current() && ::GetFocus() == Handle()) part.state |= STATE_SYSTEM_FOCUSED;
  if (cell.row < firstRow_ || cell.row >= firstRow_ + VisibleRows() || cell.col < firstCol_ ||
      cell.col >= firstCol_ + VisibleCols())
    part.state |= STATE_SYSTEM_OFFSCREEN | STATE_SYSTEM_INVISIBLE;
  return part;
}

// In pixels, without any inset; 0 for no texts.
int Win32GridPeer::WidestText(const std::vector<std::string>& texts) const {
  // One device context for them all: under Wine each one costs about 0.1 ms.
  HDC dc = ::GetDC(Handle());
  HGDIOBJ previous =
      ::SelectObject(dc, ControlFont() ? ControlFont() : ::GetStockObject(DEFAULT_GUI_FONT));
  int widest = 0;
  for (const std::string& utf8 : texts) {
    // Cut to the same length as Paint draws, so that a very long text costs little and isn't
    // measured wider than shown.
    const std::wstring text = WideFromUtf8(TextStart(utf8, kCellShownCharacters));
    SIZE size{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    widest = std::max(widest, static_cast<int>(size.cx));
  }
  ::SelectObject(dc, previous);
  ::ReleaseDC(Handle(), dc);
  return widest;
}

// CellRect comes here for every cell, so the labels are measured once and kept. The window's width
// is asked for anew each time, so a resize needs no new measuring.
int Win32GridPeer::LabelWidth() const {
  if (!widestLabel_) {
    std::vector<std::string> labels;
    // Includes the heading rows, whose first cell stands in the same column.
    for (int row = 0; row < grid_.RowCount(); ++row) labels.push_back(grid_.Cells(0, row));
    const int widest = WidestText(labels);
    widestLabel_ = widest + kTextInset + 1;  // drawn kTextInset in, a pixel clear of the line
  }
  RECT client{};
  ::GetClientRect(Handle(), &client);
  return LabelColumnWidth(grid_.ScreenColWidth(), grid_.ColCount() * ColStep(),
                          static_cast<int>(client.right), *widestLabel_);
}

// Fills the whole client area itself, because WM_ERASEBKGND leaves the background alone.
// BeginPaint also marks the area as painted; without it Windows would go on sending WM_PAINT.
void Win32GridPeer::Paint() {
  PAINTSTRUCT paint{};
  HDC dc = ::BeginPaint(Handle(), &paint);
  RECT client{};
  ::GetClientRect(Handle(), &client);
  ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_WINDOW));
  HGDIOBJ previousFont =
      ::SelectObject(dc, ControlFont() ? ControlFont() : ::GetStockObject(DEFAULT_GUI_FONT));
  ::SetBkMode(dc, TRANSPARENT);
  const GridBlock selected = cursor_.Block().value_or(GridBlock{-1, -1, -2, -2});
  const bool focused = ::GetFocus() == Handle();
  HBRUSH lines = ::GetSysColorBrush(COLOR_BTNSHADOW);
  for (int row = 0; row < grid_.RowCount(); ++row) {
    // Rows scrolled away would be drawn over the headings, as CellRect places them there or above.
    // The same goes for columns and the row labels.
    if (row >= grid_.FixedRows() && row < firstRow_) continue;
    for (int col = 0; col < grid_.ColCount(); ++col) {
      if (col >= grid_.FixedCols() && col < firstCol_) continue;
      const RECT cell = CellRect(col, row);
      if (cell.left > client.right || cell.top > client.bottom) continue;
      const bool fixed = col < grid_.FixedCols() || row < grid_.FixedRows();
      const bool highlight = !fixed && col >= selected.left && col <= selected.right &&
                             row >= selected.top && row <= selected.bottom;
      const bool isCurrent = !fixed && col == Current().col && row == Current().row;
      ::FillRect(dc, &cell,
                 ::GetSysColorBrush(fixed       ? COLOR_BTNFACE
                                    : highlight ? COLOR_HIGHLIGHT
                                                : COLOR_WINDOW));
      ::SetTextColor(dc, ::GetSysColor(highlight ? COLOR_HIGHLIGHTTEXT
                                       : fixed   ? COLOR_BTNTEXT
                                                 : COLOR_WINDOWTEXT));
      // ETO_CLIPPED cuts the text off at the cell's edge, so it can't run into the next cell.
      const std::wstring text =
          WideFromUtf8(TextStart(grid_.Cells(col, row), kCellShownCharacters));
      ::ExtTextOutW(dc, cell.left + kTextInset, cell.top + kTextInset, ETO_CLIPPED, &cell,
                    text.c_str(), static_cast<UINT>(text.size()), nullptr);
      if (Line()) {
        // The lines lie in the pixel just outside the cell that ColStep and RowStep leave free;
        // both reach one further to meet in the corner.
        RECT right{cell.right, cell.top, cell.right + 1, cell.bottom + 1};
        RECT bottom{cell.left, cell.bottom, cell.right + 1, cell.bottom + 1};
        ::FillRect(dc, &right, lines);
        ::FillRect(dc, &bottom, lines);
      }
      // DrawFocusRect inverts what is there, so it comes last, on a cell filled afresh.
      if (isCurrent && focused) ::DrawFocusRect(dc, &cell);
    }
  }
  ::SelectObject(dc, previousFont);
  ::EndPaint(Handle(), &paint);
}

// The bars count in cells, so a position is firstRow_ or firstCol_ itself. With 100 rows, one of
// them fixed, and 10 in view, Windows lets the thumb go to 99 - 10 + 1 = 90, the same limit as
// Scroll's 100 - 10.
void Win32GridPeer::UpdateScrollBars() {
  SCROLLINFO rows{sizeof rows, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
  rows.nMin = grid_.FixedRows();
  rows.nMax = grid_.RowCount() - 1;
  rows.nPage = static_cast<UINT>(VisibleRows());
  rows.nPos = firstRow_;
  ::SetScrollInfo(Handle(), SB_VERT, &rows, TRUE);
  SCROLLINFO cols{sizeof cols, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
  cols.nMin = grid_.FixedCols();
  cols.nMax = grid_.ColCount() - 1;
  cols.nPage = static_cast<UINT>(VisibleCols());
  cols.nPos = firstCol_;
  ::SetScrollInfo(Handle(), SB_HORZ, &cols, TRUE);
}

// Serves both bars: `first` refers to the member that the chosen bar moves.
void Win32GridPeer::Scroll(int bar, int code) {
  int& first = bar == SB_VERT ? firstRow_ : firstCol_;
  const int low = bar == SB_VERT ? grid_.FixedRows() : grid_.FixedCols();
  const int count = bar == SB_VERT ? grid_.RowCount() : grid_.ColCount();
  const int page = bar == SB_VERT ? VisibleRows() : VisibleCols();
  // The scroll message carries only 16 bits of the thumb's position; this asks for all 32.
  SCROLLINFO info{sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
  ::GetScrollInfo(Handle(), bar, &info);
  switch (code) {
    case SB_LINEUP:
      --first;
      break;
    case SB_LINEDOWN:
      ++first;
      break;
    case SB_PAGEUP:
      first -= page;
      break;
    case SB_PAGEDOWN:
      first += page;
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      first = info.nTrackPos;
      break;
    default:
      break;
  }
  // When everything fits, count - page falls below low (5 - 10 = -5), and clamp needs its bounds
  // in order; the inner max then pins the view to the first data cell.
  first = std::clamp(first, low, std::max(low, count - page));
  // The editor doesn't move with the cells, so it is closed, its text kept, before they are
  // redrawn elsewhere.
  EndEdit(true);
  UpdateScrollBars();
  ::InvalidateRect(Handle(), nullptr, FALSE);
}

// Moves the view no further than needed: with 4 rows in view from row 1, going to row 7 makes the
// first 7 - 4 + 1 = 4, so rows 4 to 7 show. A current cell in a fixed row or column doesn't scroll
// that direction.
void Win32GridPeer::ScrollIntoView() {
  const int rows = VisibleRows(), cols = VisibleCols();
  if (Current().row >= grid_.FixedRows()) {
    if (Current().row < firstRow_) firstRow_ = Current().row;
    if (Current().row >= firstRow_ + rows) firstRow_ = Current().row - rows + 1;
  }
  if (Current().col >= grid_.FixedCols()) {
    if (Current().col < firstCol_) firstCol_ = Current().col;
    if (Current().col >= firstCol_ + cols) firstCol_ = Current().col - cols + 1;
  }
  // The first cell in view is never a fixed one, even after the number of fixed cells has grown.
  firstRow_ = std::max(firstRow_, grid_.FixedRows());
  firstCol_ = std::max(firstCol_, grid_.FixedCols());
  UpdateScrollBars();
}

// The edit must end before the cursor moves: EndEdit writes the text to the current cell, which
// would otherwise be the new one.
void Win32GridPeer::MoveTo(GridCell cell, bool extend) {
  EndEdit(true);
  cursor_.MoveTo(grid_.Content(), cell, extend, grid_.Options().contains(goRangeSelect));
  ShowMoved();
}

void Win32GridPeer::ShowMoved() {
  ScrollIntoView();
  ::InvalidateRect(Handle(), nullptr, FALSE);
  // Without the focus here the reader is not told, as it would be drawn away from the control in
  // use.
  if (::GetFocus() == Handle()) TellFocus(Handle(), PartOf(Current()));
}

// Does nothing where editing is off, an editor is open already or the current cell is a fixed one.
void Win32GridPeer::OpenEditor(const std::wstring* typed) {
  if (!grid_.Options().contains(goEditing) || editor_ || !IsData(Current())) return;
  // Comes before the rectangle is taken, which depends on the scroll position.
  ScrollIntoView();
  const RECT cell = CellRect(Current().col, Current().row);
  editor_ = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, cell.left,
                              cell.top, cell.right - cell.left, cell.bottom - cell.top, Handle(),
                              nullptr, ::GetModuleHandleW(nullptr), nullptr);
  if (!editor_) return;
  if (ControlFont())
    ::SendMessageW(editor_, WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont()), FALSE);
  ::SetWindowSubclass(editor_, EditorProc, 0, reinterpret_cast<DWORD_PTR>(this));
  // Told only once the window exists, so that a failed creation starts no edit.
  grid_.EditStarted(typed ? EditStart::kTyped : EditStart::kInPlace);
  // Typed text gets the caret behind it, so that the next character follows on; the cell's own
  // text is selected whole, so that typing replaces it.
  const std::wstring text =
      typed ? *typed : WideFromUtf8(grid_.Cells(Current().col, Current().row));
  ::SetWindowTextW(editor_, text.c_str());
  ::SendMessageW(editor_, EM_SETSEL, typed ? text.size() : 0, -1);
  ::SetFocus(editor_);
}

// Closes the editor, storing its text when `keep` is set and dropping it otherwise; without an
// editor it does nothing.
void Win32GridPeer::EndEdit(bool keep) {
  if (!editor_) return;
  HWND editor = editor_;
  // Cleared first: destroying the focused window sends it WM_KILLFOCUS, and EditorProc would end
  // the same edit again if the handle were still here.
  editor_ = nullptr;
  if (keep) {
    // One more for the closing zero that GetWindowTextW writes; the string is then cut to the
    // number of characters really copied.
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(editor)) + 1, L'\0');
    text.resize(
        static_cast<size_t>(::GetWindowTextW(editor, text.data(), static_cast<int>(text.size()))));
    grid_.EnterCellText(Current().col, Current().row, Utf8FromWide(text));
    TellPartChanged(Handle(), PartOf(Current()));
  }
  // Asked before the window goes. If the focus is already on its way to another window, it is left
  // there instead of being pulled back to the grid.
  const bool hadFocus = ::GetFocus() == editor;
  ::DestroyWindow(editor);
  if (hadFocus) ::SetFocus(Handle());
  ::InvalidateRect(Handle(), nullptr, FALSE);
}

// The grid's own commands come first, then the cursor moves; false leaves the key to the default
// handling.
bool Win32GridPeer::Key(WPARAM key) {
  const bool control = ::GetKeyState(VK_CONTROL) < 0, shift = ::GetKeyState(VK_SHIFT) < 0;
  if (grid_.TableKeyDown(CommandKeyOf(static_cast<int>(key), kWin32Keys, control, shift,
                                      ::GetKeyState(VK_MENU) < 0))) {
    // the grid's own
  } else if (const std::optional<GridMove> move = GridMoveOf(static_cast<int>(key), kWin32Keys)) {
    // As in MoveTo, the text belongs to the cell the cursor is about to leave.
    EndEdit(true);
    cursor_.Move(grid_.Content(), *move, VisibleRows(), shift,
                 grid_.Options().contains(goRangeSelect));
    ShowMoved();
  } else {
    return false;
  }
  ::InvalidateRect(Handle(), nullptr, FALSE);
  return true;
}

void Win32GridPeer::Char(wchar_t c) {
  // Enter, Tab, Backspace and Escape also arrive as characters, all below the space, and must not
  // start an edit; nor must a Ctrl combination.
  if (c < L' ' || ::GetKeyState(VK_CONTROL) < 0) return;
  const std::wstring typed(1, c);
  OpenEditor(&typed);
}

void Win32GridPeer::Mouse(UINT message, int x, int y) {
  const std::optional<GridCell> cell = CellAt(x, y);
  if (cell != pointed_) {
    // Another cell: the tip goes, and the next one asks for that cell's text.
    pointed_ = cell;
    if (tooltip_) ::SendMessageW(tooltip_, TTM_POP, 0, 0);
  }
  if (message == WM_LBUTTONDOWN) {
    ::SetFocus(Handle());
    // A press on a heading, a label or empty space takes the focus but leaves the cursor where it
    // is.
    if (!cell || !IsData(*cell)) return;
    MoveTo(*cell, ::GetKeyState(VK_SHIFT) < 0);
    // With the capture, the moves and the release still arrive when the pointer leaves the window.
    dragging_ = true;
    ::SetCapture(Handle());
  } else if (message == WM_MOUSEMOVE && dragging_) {
    // Only a move to another data cell extends the selection, so the many moves within one cell
    // cost no repaint.
    if (cell && IsData(*cell) && !(*cell == Current())) MoveTo(*cell, true);
  } else if (message == WM_LBUTTONUP && dragging_) {
    dragging_ = false;
    ::ReleaseCapture();
  } else if (message == WM_LBUTTONDBLCLK && cell && IsData(*cell)) {
    // The first press of the double click has already made the cell current, and the editor opens
    // there.
    OpenEditor(nullptr);
  }
}

bool Win32GridPeer::EditorKeyDown(WPARAM key) {
  // The virtual key of a letter is its capital, whether Shift is down or not.
  if (key == 'V' && ::GetKeyState(VK_CONTROL) < 0) return grid_.PasteIntoEditor();
  return grid_.EditorKeyDown(GridKeyOf(static_cast<int>(key), kWin32Keys,
                                       ::GetKeyState(VK_CONTROL) < 0, ::GetKeyState(VK_SHIFT) < 0,
                                       ::GetKeyState(VK_MENU) < 0));
}

// In the editor: the keys that accept or cancel the edit (GridKeys), Tab keeps the text and
// leaves the grid, and losing the focus keeps it.
LRESULT CALLBACK EditorProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                            DWORD_PTR data) {
  // The peer that OpenEditor passed along when it installed this procedure.
  auto* peer = reinterpret_cast<Win32GridPeer*>(data);
  switch (message) {
    case WM_GETDLGCODE:
      // Claims Enter, Escape and Tab too, which the dialog manager would otherwise take for
      // itself.
      return DLGC_WANTALLKEYS | ::DefSubclassProc(hwnd, message, wParam, lParam);
    case WM_KEYDOWN:
      // Handling the key may have destroyed this window, so nothing more is done with it.
      if (peer->EditorKeyDown(wParam)) return 0;
      if (wParam == VK_TAB) {
        HWND grid = peer->Handle();
        // Ends the edit first, which brings the focus back to the grid; the next stop is then
        // looked for from the grid, or the previous one with Shift.
        peer->EndEdit(true);
        HWND dialog = ::GetAncestor(grid, GA_ROOT);
        ::SetFocus(::GetNextDlgTabItem(dialog, grid, ::GetKeyState(VK_SHIFT) < 0));
        return 0;
      }
      break;
    case WM_CHAR:
      // The characters that follow the keys handled above; a single-line edit control would beep
      // at them.
      if (wParam == L'\r' || wParam == L'\t' || wParam == 27) return 0;
      break;
    case WM_KILLFOCUS:
      // False while EndEdit itself is destroying the window, as editor_ is null by then.
      if (peer->editor_ == hwnd) peer->EndEdit(true);
      break;
    // The last message a window gets, and so the place to take the subclass off.
    case WM_NCDESTROY:
      ::RemoveWindowSubclass(hwnd, EditorProc, 0);
      break;
    default:
      break;
  }
  return ::DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace

void Win32GridPeer::MakeTooltip() {
  tooltip_ = MakeCallbackTooltip(Handle());
}

const wchar_t* Win32GridPeer::TipText() {
  // An empty text shows no tooltip, which is the answer outside the cells and for a text that
  // fits.
  tipText_.clear();
  if (!pointed_) return tipText_.c_str();
  const std::string& cell = grid_.Cells(pointed_->col, pointed_->row);
  const RECT shown = CellRect(pointed_->col, pointed_->row);
  // The text starts kTextInset in, so a cell 60 wide has room for 58 pixels; a text of 59 gets a
  // tip.
  if (WidestText({cell}) > shown.right - shown.left - kTextInset)
    tipText_ = WideFromUtf8(ShownText(cell, kCellShownCharacters));
  return tipText_.c_str();
}

LRESULT CALLBACK GridWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Messages sent before the peer is attached find none and get the default handling.
  auto* peer = static_cast<Win32GridPeer*>(Win32Window::Of(hwnd));
  if (!peer) return ::DefWindowProcW(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_PAINT:
      peer->Paint();
      return 0;
    case WM_ERASEBKGND:
      // Says the background is done, as Paint fills it; erasing here as well would flicker.
      return 1;
    case WM_GETDLGCODE: {
      // Enter moves in the table instead of going to the dialog manager.
      const auto* msg = reinterpret_cast<const MSG*>(lParam);
      // The message is null when Windows asks in general. Enter is claimed only when it is the key
      // in question, and Tab not at all, so that it still leaves the grid.
      const bool enter = msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN;
      return DLGC_WANTARROWS | DLGC_WANTCHARS | (enter ? DLGC_WANTMESSAGE : 0);
    }
    case WM_KEYDOWN:
      if (peer->Key(wParam)) return 0;
      break;
    case WM_CHAR:
      peer->Char(static_cast<wchar_t>(wParam));
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDBLCLK:
      peer->Mouse(message, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return 0;
    case WM_VSCROLL:
      peer->Scroll(SB_VERT, LOWORD(wParam));
      return 0;
    case WM_HSCROLL:
      peer->Scroll(SB_HORZ, LOWORD(wParam));
      return 0;
    case WM_MOUSEWHEEL:
      // One row for each wheel message, however far the wheel turned; a positive delta is a turn
      // away from the user.
      peer->Scroll(SB_VERT, GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? SB_LINEUP : SB_LINEDOWN);
      return 0;
    case WM_SIZE:
      // The page sizes follow from the window's size.
      peer->UpdateScrollBars();
      return 0;
    case WM_SETFOCUS:
      // After the window's own focus event: the reader hears the cell the table is on.
      TellFocus(hwnd, peer->PartOf(peer->Current()));
      ::InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_KILLFOCUS:
      ::InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_GETOBJECT:
      if (LRESULT answer = 0; AnswerGetObject(hwnd, wParam, lParam, answer)) return answer;
      break;
    case WM_NOTIFY:
      // The tooltip asks for its text each time it is about to show; other notifications get the
      // default handling.
      if (auto* tip = reinterpret_cast<NMTTDISPINFOW*>(lParam); tip->hdr.code == TTN_GETDISPINFOW) {
        tip->lpszText = const_cast<wchar_t*>(peer->TipText());
        return 0;
      }
      break;
    default:
      break;
  }
  return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

std::unique_ptr<GridPeer> GridPeer::Make(TStringGrid& grid, TWinControl* parent) {
  RegisterWindowClasses();
  auto peer = std::make_unique<Win32GridPeer>(grid);
  // WS_CLIPCHILDREN keeps Paint from drawing over the open editor. The steps after this one need
  // the window's handle.
  MakeChildWindow(*peer, kGridClass, WS_VSCROLL | WS_HSCROLL | WS_CLIPCHILDREN, 0, parent);
  SetAccessibleParts(peer->Handle(), peer.get());
  peer->MakeTooltip();
  return peer;
}

void Win32GridPeer::CellChanged(int col, int row) {
  // Only the label column's texts bear on its width, so other cells keep the measured one.
  if (col < grid_.FixedCols()) LabelsChanged();
  ::InvalidateRect(Handle(), nullptr, FALSE);
  if (col >= 0 && row >= 0 && col < grid_.ColCount() && row < grid_.RowCount())
    TellPartChanged(Handle(), PartOf({col, row}));
}

void Win32GridPeer::ContentChanged() {
  // Before ScrollIntoView, which counts the columns in view by the width of the labels.
  LabelsChanged();
  ScrollIntoView();
  ::InvalidateRect(Handle(), nullptr, FALSE);
  TellPartsChanged(Handle());
}

// Windows works out the frame anew only with SWP_FRAMECHANGED; a changed style alone would not
// show.
void Win32GridPeer::SetBorder(bool single) {
  const LONG_PTR exStyle = ::GetWindowLongPtrW(Handle(), GWL_EXSTYLE);
  ::SetWindowLongPtrW(Handle(), GWL_EXSTYLE,
                      single ? exStyle | WS_EX_CLIENTEDGE : exStyle & ~WS_EX_CLIENTEDGE);
  ::SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
}

// Repaints only: the view doesn't scroll and an open editor stays.
void Win32GridPeer::Select(const GridBlock& block) {
  cursor_.Select(block);
  ::InvalidateRect(Handle(), nullptr, FALSE);
}
