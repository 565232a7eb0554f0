// The display state of one run: the window, the tab and super-probe lists,
// the drawing flags and the display level; and the layout and the drawing of
// the schematic, whose whole pictures all go through drawPicture.
#ifndef PH5_H
#define PH5_H

#include "Tab.h"
#include "SupProbe.h"

class Windex;
class SchematicCell;

class PhaseFive {
public:
    Windex* windexPointer;
    TabList inTab;
    TabList outTab;
    SuperProbeList superProbeList;
    int superProbeCollect;
    int superProbeSelect;
    int newWindowingMode;
    int currentGraphicDisplayLevel;
    int interconnectFlag;
    int labelGateFlag;
    int drawComponentLeadsFlag;
    int labelLinesFlag;
    int tilesLaidOut;  // set by componentTiling; before it only the panes are drawn

    PhaseFive();
    ~PhaseFive();
    PhaseFive(const PhaseFive&) = delete;
    PhaseFive& operator=(const PhaseFive&) = delete;

    void componentTiling(SchematicCell* schematic);
    void drawSchematic();
    void connect();
    void drawPanes();
    void displaySuperProbes();

    // What a picture adds to the schematic and the panes; the lines and the
    // super probes only while their keys have them on.
    enum PicturePart { clearWindow = 1, withLines = 2, withSuperProbes = 4, withFrame = 8 };
    void drawPicture(int parts);
};

extern PhaseFive* phaseFive;

#endif
