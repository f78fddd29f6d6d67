// The simulator's custom dialog controls. No dialog opens in a headless
// host, so no control window exists: the gauge and switch calls answer for a
// control that is not there, and property lists keep their groups and items
// in memory, drawing nothing.
#include <cstring>

#include "DlgCtrl.h"
#include "api/Headless.h"

void oapiRegisterCustomControls(HINSTANCE) {
    host::api::NoEffect("oapiRegisterCustomControls");
}
void oapiUnregisterCustomControls(HINSTANCE) {}
LRESULT FAR PASCAL MsgProc_Gauge(HWND, UINT, WPARAM, LPARAM) {
    return 0;
}
LRESULT FAR PASCAL MsgProc_Switch(HWND, UINT, WPARAM, LPARAM) {
    return 0;
}
void oapiSetGaugeParams(HWND, GAUGEPARAM*, bool) {
    host::api::NoEffect("oapiSetGaugeParams (no dialog controls)");
}
void oapiSetGaugeRange(HWND, int, int, bool) {
    host::api::NoEffect("oapiSetGaugeRange (no dialog controls)");
}
// The result is a fixed 0, matching what oapiGetGaugePos reports; the position passed in is not
// kept.
int oapiSetGaugePos(HWND, int, bool) {
    host::api::NoEffect("oapiSetGaugePos (no dialog controls)");
    return 0;
}
int oapiIncGaugePos(HWND, int, bool) {
    host::api::NoEffect("oapiIncGaugePos (no dialog controls)");
    return 0;
}
int oapiGetGaugePos(HWND) {
    return 0;
}
void oapiSetSwitchParams(HWND, SWITCHPARAM*, bool) {
    host::api::NoEffect("oapiSetSwitchParams (no dialog controls)");
}
int oapiSetSwitchState(HWND, int, bool) {
    host::api::NoEffect("oapiSetSwitchState (no dialog controls)");
    return 0;
}
int oapiGetSwitchState(HWND) {
    return 0;
}

namespace {
// Gives a new[] copy that the caller must release with delete[]. Null is taken as an empty text,
// so the result is a valid string either way. The n + 1 bytes include the terminator: "abc" has n
// = 3 and copies 4 bytes.
char* Duplicate(const char* text) {
    const size_t n = std::strlen(text ? text : "");
    char* copy = new char[n + 1];
    std::memcpy(copy, text ? text : "", n + 1);
    return copy;
}
}  // namespace

// Label and value start as allocated empty texts rather than null, so the setters and the
// destructor can delete[] them without a check.
PropertyItem::PropertyItem(PropertyGroup* grp)
    : group(grp),
      label(Duplicate("")),
      value(Duplicate("")),
      labelw(0),
      valuew(0),
      label_dirty(true),
      value_dirty(true) {}
PropertyItem::~PropertyItem() {
    delete[] label;
    delete[] value;
}
// The item keeps its own copy, so the caller's text need not outlive the call; null clears the
// label.
void PropertyItem::SetLabel(const char* newlabel) {
    delete[] label;
    label = Duplicate(newlabel);
    label_dirty = true;
}
void PropertyItem::SetValue(const char* newvalue) {
    delete[] value;
    value = Duplicate(newvalue);
    value_dirty = true;
}

PropertyGroup::PropertyGroup(PropertyList* list, bool expand)
    : plist(list), item(nullptr), nitem(0), title(Duplicate("")), expanded(expand) {}
// A group owns its items: each is deleted first, then the array of pointers that held them.
PropertyGroup::~PropertyGroup() {
    for (int i = 0; i < nitem; ++i) delete item[i];
    delete[] item;
    delete[] title;
}
PropertyItem* PropertyGroup::GetItem(int idx) {
    return idx >= 0 && idx < nitem ? item[idx] : nullptr;
}
void PropertyGroup::SetTitle(const char* t) {
    delete[] title;
    title = Duplicate(t);
}
void PropertyGroup::Expand(bool expand) {
    expanded = expand;
}
// Grows the pointer array by one and moves the old pointers over. The items themselves stay where
// they are, so pointers handed out earlier remain valid. With nitem at 2, the new array has 3
// slots, the new item goes into slot 2, and the post-increment returns it while nitem becomes 3.
PropertyItem* PropertyGroup::AppendItem() {
    auto** grown = new PropertyItem*[nitem + 1];
    for (int i = 0; i < nitem; ++i) grown[i] = item[i];
    grown[nitem] = new PropertyItem(this);
    delete[] item;
    item = grown;
    return item[nitem++];
}

// These belong to the class, so all property lists share one set of heights.
HBITMAP PropertyList::hBmpArrows = nullptr;
int PropertyList::titleh = 16;
int PropertyList::itemh = 16;
int PropertyList::gaph = 2;

PropertyList::PropertyList()
    : hDlg(nullptr),
      hItem(nullptr),
      hFontTitle(nullptr),
      hFontItem(nullptr),
      hPenLine(nullptr),
      hBrushTitle(nullptr),
      dlgid(0),
      winw(0),
      winh(0),
      listh(0),
      valx0(0),
      yofs(0),
      pg(nullptr),
      npg(0) {}
PropertyList::~PropertyList() {
    ClearGroups();
}
void PropertyList::OnInitDialog(HWND hWnd, int nIDDlgItem) {
    hDlg = hWnd;
    dlgid = nIDDlgItem;
}
void PropertyList::OnPaint(HWND) {}
void PropertyList::OnSize(int w, int h) {
    winw = w, winh = h;
}
void PropertyList::OnVScroll(unsigned int, int p) {
    VScrollTo(p);
}
void PropertyList::OnLButtonDown(int, int) {}
// The place is dropped and the size kept, since there is no window to move.
void PropertyList::Move(int, int, int w, int h) {
    OnSize(w, h);
}
void PropertyList::Redraw() {
    host::api::NoEffect("PropertyList::Redraw (no dialog controls)");
}
void PropertyList::Update() {}
void PropertyList::SetColWidth(int, int w) {
    valx0 = w;
}
// Grows like PropertyGroup::AppendItem; the list owns the new group and deletes it in DeleteGroup
// or ClearGroups.
PropertyGroup* PropertyList::AppendGroup(bool expand) {
    auto** grown = new PropertyGroup*[npg + 1];
    for (int i = 0; i < npg; ++i) grown[i] = pg[i];
    grown[npg] = new PropertyGroup(this, expand);
    delete[] pg;
    pg = grown;
    return pg[npg++];
}
// The pointer is looked up before anything is deleted, so null or a group of another list just
// gives false. Later groups move down one slot: of three groups, deleting index 1 puts the third
// at index 1 and leaves npg at 2. The group's items go with it, so pointers to them end here too.
bool PropertyList::DeleteGroup(PropertyGroup* g) {
    for (int i = 0; i < npg; ++i) {
        if (pg[i] != g) continue;
        delete g;
        for (int j = i + 1; j < npg; ++j) pg[j - 1] = pg[j];
        --npg;
        return true;
    }
    return false;
}
PropertyGroup* PropertyList::GetGroup(int idx) {
    return idx >= 0 && idx < npg ? pg[idx] : nullptr;
}
bool PropertyList::ExpandGroup(PropertyGroup* g, bool expand) {
    if (!g) return false;
    g->Expand(expand);
    return true;
}
void PropertyList::ExpandAll(bool expand) {
    for (int i = 0; i < npg; ++i) pg[i]->Expand(expand);
}
// Resetting pg and npg leaves an empty list that can be filled again, and lets the destructor call
// this after an earlier clear.
void PropertyList::ClearGroups() {
    for (int i = 0; i < npg; ++i) delete pg[i];
    delete[] pg;
    pg = nullptr;
    npg = 0;
}
PropertyItem* PropertyList::AppendItem(PropertyGroup* g) {
    return g ? g->AppendItem() : nullptr;
}
void PropertyList::SetListHeight(int h, bool) {
    listh = h;
}
void PropertyList::VScrollTo(int pos) {
    yofs = pos;
}
