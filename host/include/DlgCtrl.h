// The simulator's custom dialog controls (gauges, switches, property lists)
// for modules' Win32 dialogs. A headless host opens no dialog: the controls
// keep what they are given and draw nothing.
#pragma once

#include <windows.h>

// Two kinds of dialog control: gauges and switches, worked by free functions on a window handle,
// and a property list built of classes. A gauge or switch is configured by a parameter struct, and
// its position or state is then set and read through the same handle. A PropertyList holds groups
// and a group holds items, with items and groups carrying a pointer to the level above. Callers
// add groups and items through the list and read them back by index.
void oapiRegisterCustomControls(HINSTANCE hInst);
void oapiUnregisterCustomControls(HINSTANCE hInst);
LRESULT FAR PASCAL MsgProc_Gauge(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
LRESULT FAR PASCAL MsgProc_Switch(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

struct GAUGEPARAM {
    int rangemin, rangemax;
    enum GAUGEBASE { LEFT, RIGHT, TOP, BOTTOM } base;
    enum GAUGECOLOR { BLACK, RED } color;
};
void oapiSetGaugeParams(HWND hCtrl, GAUGEPARAM* gp, bool redraw = true);
void oapiSetGaugeRange(HWND hCtrl, int rmin, int rmax, bool redraw = true);
int oapiSetGaugePos(HWND hCtrl, int pos, bool redraw = true);
int oapiIncGaugePos(HWND hCtrl, int dpos, bool redraw = true);
int oapiGetGaugePos(HWND hCtrl);

struct SWITCHPARAM {
    enum SWITCHMODE { TWOSTATE, THREESTATE } mode;
    enum ORIENTATION { HORIZONTAL, VERTICAL } align;
};
// Unlike the gauge calls, redraw has no default here, so a caller has to state it.
void oapiSetSwitchParams(HWND hCtrl, SWITCHPARAM* sp, bool redraw);
int oapiSetSwitchState(HWND hCtrl, int state, bool redraw);
int oapiGetSwitchState(HWND hCtrl);

class PropertyGroup;
class PropertyList;

// One line of a property list: a label and its value.
class PropertyItem {
    // Lets the group and the list reach the column widths and dirty flags, which have no public
    // accessors.
    friend class PropertyGroup;
    friend class PropertyList;

  public:
    PropertyItem(PropertyGroup* grp);
    ~PropertyItem();
    void SetLabel(const char* newlabel);
    const char* GetLabel() const { return label; }
    void SetValue(const char* newvalue);
    const char* GetValue() const { return value; }

  private:
    PropertyGroup* group;
    char* label;
    char* value;
    int labelw;
    int valuew;
    bool label_dirty;
    bool value_dirty;
};

class PropertyGroup {
    friend class PropertyList;

  public:
    PropertyGroup(PropertyList* list, bool expand = true);
    ~PropertyGroup();
    PropertyItem* GetItem(int idx);
    int ItemCount() const { return nitem; }
    void SetTitle(const char* t);
    const char* GetTitle() const { return title; }
    void Expand(bool expand);
    bool IsExpanded() const { return expanded; }

  protected:
    // Protected, so a module adds items through PropertyList::AppendItem; the list can call this
    // one as a friend.
    PropertyItem* AppendItem();

  private:
    PropertyList* plist;
    PropertyItem** item;
    int nitem;
    char* title;
    bool expanded;
};

class PropertyList {
  public:
    PropertyList();
    ~PropertyList();
    void OnInitDialog(HWND hWnd, int nIDDlgItem);
    void OnPaint(HWND hWnd);
    void OnSize(int w, int h);
    void OnVScroll(unsigned int cmd, int p);
    void OnLButtonDown(int x, int y);
    void Move(int x, int y, int w, int h);
    void Redraw();
    void Update();
    void SetColWidth(int col, int w);
    PropertyGroup* AppendGroup(bool expand = true);
    bool DeleteGroup(PropertyGroup* g);
    PropertyGroup* GetGroup(int idx);
    int GroupCount() const { return npg; }
    bool ExpandGroup(PropertyGroup* g, bool expand);
    void ExpandAll(bool expand);
    void ClearGroups();
    PropertyItem* AppendItem(PropertyGroup* g);
    // Static, like the title, item and gap heights below: one value is shared by all property
    // lists in the program, so a change affects them together.
    static HBITMAP hBmpArrows;

  protected:
    void SetListHeight(int h, bool force = false);
    void VScrollTo(int pos);

  private:
    HWND hDlg;
    HWND hItem;
    HFONT hFontTitle;
    HFONT hFontItem;
    HPEN hPenLine;
    HBRUSH hBrushTitle;
    int dlgid;
    int winw, winh;
    int listh;
    int valx0;
    int yofs;
    PropertyGroup** pg;
    int npg;
    static int titleh;
    static int itemh;
    static int gaph;
};
