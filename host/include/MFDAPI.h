// Multifunctional displays: the MFD mode base classes a module derives its own
// modes from (MFD with GDI drawing, MFD2 with a Sketchpad, GraphMFD with
// plots), and ExternMFD, an MFD shown in a window of its own. The host keeps
// the modes registered; a headless host never opens a display, so it neither
// updates nor draws one unless a test asks.
#pragma once

#ifndef SKIP_MFD_API

#include "OrbiterAPI.h"

class Instrument;
class Instrument_User;

class OAPIFUNC MFD {
    friend class MFD2;

  public:
    MFD(DWORD w, DWORD h, VESSEL* vessel);
    virtual ~MFD();
    virtual void Update(HDC hDC) = 0;
    void InvalidateDisplay();
    void InvalidateButtons();
    void Title(HDC hDC, const char* title) const;
    HPEN SelectDefaultPen(HDC hDC, DWORD i) const;
    HFONT SelectDefaultFont(HDC hDC, DWORD i) const;
    virtual bool ConsumeKeyBuffered(DWORD) { return false; }
    virtual bool ConsumeKeyImmediate(char*) { return false; }
    virtual bool ConsumeButton(int, int) { return false; }
    virtual char* ButtonLabel(int) { return 0; }
    virtual int ButtonMenu(const MFDBUTTONMENU**) const { return 0; }
    virtual void WriteStatus(FILEHANDLE) const {}
    virtual void ReadStatus(FILEHANDLE) {}
    virtual void StoreStatus() const {}
    virtual void RecallStatus() {}

  protected:
    DWORD W, H;    // display size [pixel]
    DWORD cw, ch;  // character size [pixel]
    VESSEL* pV;

  private:
    friend class Instrument_User;
    Instrument_User* instr;
};

class OAPIFUNC MFD2 : public MFD {
  public:
    MFD2(DWORD w, DWORD h, VESSEL* vessel) : MFD(w, h, vessel) {}
    ~MFD2() {}
    inline DWORD GetWidth() const { return W; }
    inline DWORD GetHeight() const { return H; }
    void Update(HDC) {}
    virtual bool Update(oapi::Sketchpad* skp);
    void Title(oapi::Sketchpad* skp, const char* title) const;
    oapi::Pen* GetDefaultPen(DWORD colidx, DWORD intens = 0, DWORD style = 1) const;
    oapi::Font* GetDefaultFont(DWORD fontidx) const;
    DWORD GetDefaultColour(DWORD colidx, DWORD intens = 0) const;
};

class OAPIFUNC GraphMFD : public MFD {
  public:
    GraphMFD(DWORD w, DWORD h, VESSEL* vessel);
    virtual ~GraphMFD();
    int AddGraph(void);
    void AddPlot(int g, float* absc, float* data, int ndata, int col, int* ofs = 0);
    void SetRange(int g, int axis, float rmin, float rmax);
    void SetAutoRange(int g, int axis, int p = -1);
    void SetAutoTicks(int g, int axis);
    void SetAxisTitle(int g, int axis, char* title);
    void Plot(HDC hDC, int g, int h0, int h1, const char* title = 0);
    void FindRange(float* d, int ndata, float& dmin, float& dmax) const;

  protected:
    int ngraph;
    struct GRAPH {
        int nplot;
        struct PLOT {
            float* absc;
            float* data;
            int ndata;
            int col;
            int* ofs;
        }* plot;
        // The abscissa's range, ticks and title, then the data's.
        float absc_min, absc_max;
        float data_min, data_max;
        float absc_dtick, absc_tickmin, absc_tickscale;
        float data_dtick, data_tickmin, data_tickscale;
        int absc_minortick;
        int data_minortick;
        char absc_title[64];
        char data_title[64];
    }* graph;
};

class OAPIFUNC ExternMFD {
  public:
    ExternMFD(const MFDSPEC& spec);
    virtual ~ExternMFD();
    UINT_PTR Id() const;
    bool Active() const;
    OBJHANDLE GetVessel() const;
    virtual void SetVessel(OBJHANDLE hV);
    SURFHANDLE GetDisplaySurface() const;
    const char* GetButtonLabel(int bt) const;
    bool ProcessButton(int bt, int event);
    bool SendKey(DWORD key);
    bool Resize(const MFDSPEC& spec);
    bool SetMode(int mode);
    bool OpenModeHelp() const;
    virtual void clbkUpdate();
    virtual void clbkRefreshDisplay(SURFHANDLE hSurf);
    virtual void clbkRefreshButtons();
    virtual void clbkFocusChanged(OBJHANDLE hFocus);

  protected:
    OBJHANDLE hVessel;
    int DW, DH;
    int pmode;
    int nbt1, nbt2;
    int bty0, btdy;
    int btpressed;

  public:
    Instrument* instr;
};

#endif  // SKIP_MFD_API
