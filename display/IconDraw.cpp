// The static picture: icons, labels, leads, tabs and interconnecting lines.
#include <vector>
#include "IconDraw.h"
#include "Ph5.h"
#include "Window.h"
#include "Ph2.h"
#include "cmdLine.h"
#include "msiRT.h"

bool levelAdmits(int cind)
{
    int level = phaseFive->currentGraphicDisplayLevel;
    if (phaseTwo->outputOverloadable[cind])
        return level == phaseTwo->graphicLevel[cind];
    return level >= phaseTwo->graphicLevel[cind];
}

// An icon coordinate (0..scale) mapped onto the body.
static int TrX(int x, int xs, int ws, int scale)
{
    return int(float(ws) * float(x) / float(scale) + float(xs));
}

static int TrY(int y, int ys, int hs, int scale)
{
    return int(float(hs) * float(y) / float(scale) + float(ys));
}

void iconDraw(int cind, const int* icon)
{
    PhaseFive* p5 = phaseFive;
    Windex* win = p5->windexPointer;
    const ScreenTile& tile = phaseTwo->tile[cind];
    const int x = tile.x, y = tile.y, w = tile.w, h = tile.h;
    const float fBlank = 0.1f, fTab = 0.05f, fLine = 0.1f, fComp = 0.5f;

    const float dxBlank = float(w) * fBlank, dxTab = float(w) * fTab;
    const float dxLine = float(w) * fLine, dxComp = float(w) * fComp;
    const float dyBlank = float(h) * fBlank, dyComp = float(h) * fComp;
    const float dySpace = (float(h) - 2.0f * dyBlank - dyComp) / 2.0f;

    const int xs = int(float(x) + dxBlank + dxTab + dxLine);
    const int ys = int(float(y) + dyBlank + dySpace);
    const int ws = int(dxComp);
    const int hs = int(dyComp);

    // Element 0: parts; then each part's vertex count; then the vertices.
    const int parts = icon[0];
    const int* vertex = icon + 1 + parts;
    for (int part = 0; part < parts; part++) {
        int n = icon[1 + part];
        for (int j = 0; j + 1 < n; j++)
            win->drawLine(TrX(vertex[2 * j], xs, ws, 1000), TrY(vertex[2 * j + 1], ys, hs, 1000),
                          TrX(vertex[2 * j + 2], xs, ws, 1000),
                          TrY(vertex[2 * j + 3], ys, hs, 1000));
        vertex += 2 * n;
    }

    if (p5->labelGateFlag)
        win->drawText(xs, ys, phaseTwo->decal[cind]);
    if (!p5->drawComponentLeadsFlag)
        return;

    const int nC = phaseTwo->numberOfControlInputs[cind];
    const int nrIn = phaseTwo->numberOfDataInputs[cind] + nC;
    if (nrIn > 0) {
        const int inDelta = hs / nrIn;
        const float dyTabIn = float(inDelta * 0.2);
        const int leadStart = int(float(x) + dxBlank + dxTab);
        const int leadEnd = int(float(x) + dxBlank + dxTab + dxLine);
        const int tabX = int(float(x) + dxBlank);
        const int tabCentre = int(float(x) + dxBlank + dxTab / 2.0f);
        for (int k = 0; k < nrIn; k++) {
            // Control inputs on top (the last one first), data input 0 at the bottom.
            int wire = k < nC ? phaseTwo->controlInputs[cind][nC - 1 - k]
                              : phaseTwo->dataInputs[cind][nrIn - 1 - k];
            double yk = double(ys) + double(inDelta) * (0.5 + k);
            int yl = int(yk);
            int tabY = int(yk - dyTabIn / 2.0f);
            win->drawLine(leadStart, yl, leadEnd, yl);
            if (p5->labelLinesFlag)
                win->drawText(leadStart, yl, phaseTwo->signalNames[wire]);
            win->drawRectangle(tabX, tabY, int(dxTab), int(dyTabIn));
            p5->inTab.addTab(cind, wire, tabCentre, yl);
            if (p5->superProbeCollect)
                p5->superProbeList.addSuperProbe(wire, tabX, tabY, int(dxTab), int(dyTabIn));
        }
    }

    const int nrOut = phaseTwo->numberOfOutputs[cind];
    if (nrOut <= 0)
        return;
    const int outDelta = hs / nrOut;
    const float dyTabOut = float(outDelta * 0.2);
    const float a = float(x) + dxBlank + dxTab + dxLine + dxComp;
    const float b = a + dxLine;
    for (int k = 0; k < nrOut; k++) {
        int wire = phaseTwo->outputs[cind][nrOut - 1 - k];
        double yk = double(ys) + double(outDelta) * (0.5 + k);
        int yl = int(yk);
        int tabY = int(yk - dyTabOut / 2.0f);
        win->drawLine(int(a), yl, int(b), yl);
        win->drawRectangle(int(b), tabY, int(dxTab), int(dyTabOut));
        p5->outTab.addTab(cind, wire, int(b + dxTab / 2.0f), yl);
        if (p5->superProbeCollect)
            p5->superProbeList.addSuperProbe(wire, int(b), tabY, int(dxTab), int(dyTabOut));
        if (p5->labelLinesFlag)
            win->drawText(int(a), yl, phaseTwo->signalNames[wire]);
    }
}

void PhaseFive::drawSchematic()
{
    // The new picture lays its own tabs: those of the picture it replaces
    // would pile up and give its lines again at the next connect.
    inTab.clear();
    outTab.clear();
    if (!tilesLaidOut)
        return;
    for (int i = 0; i < phaseTwo->numberOfComponents; i++)
        if (phaseTwo->iconArrays[i] && levelAdmits(i))
            iconDraw(i, phaseTwo->iconArrays[i]);
}

void PhaseFive::drawPanes()
{
    // Before the layout only the probes' lines without a window can be
    // shown: they read no tile.
    if (!tilesLaidOut && useXDisplay)
        return;
    for (int i = 0; i < phaseTwo->numberOfComponents; i++)
        if (phaseTwo->drawDynamic[i] && levelAdmits(i))
            phaseTwo->drawDynamic[i](i);
}

// Every output tab (newest first) joined to every input tab of its wire
// (newest first). The input tabs are grouped by wire once, so the cost is
// the number of tabs and lines drawn, not their product. Without a window
// nothing would be drawn, so the tabs are only dropped.
void PhaseFive::connect()
{
    if (windexPointer && windexPointer->display) {
        const int ns = phaseTwo->numberOfSignals;
        std::vector<int> firstOfWire(size_t(ns) + 1, 0);
        for (const Tab* in = inTab.start; in; in = in->link)
            ++firstOfWire[size_t(in->signalIndex) + 1];
        for (int w = 0; w < ns; w++)
            firstOfWire[size_t(w) + 1] += firstOfWire[size_t(w)];
        std::vector<const Tab*> byWire(size_t(firstOfWire[size_t(ns)]));
        std::vector<int> next(firstOfWire.begin(), firstOfWire.end() - 1);
        for (const Tab* in = inTab.start; in; in = in->link)
            byWire[size_t(next[size_t(in->signalIndex)]++)] = in;
        for (const Tab* out = outTab.start; out; out = out->link) {
            const int w = out->signalIndex;
            for (int k = firstOfWire[size_t(w)]; k < firstOfWire[size_t(w) + 1]; k++) {
                const Tab* in = byWire[size_t(k)];
                if (connectMuxOnlyFlag == 0 || phaseTwo->logicEvaluate[in->cmp] == mux)
                    windexPointer->drawLine(out->xc, out->yc, in->xc, in->yc);
            }
        }
    }
    inTab.clear();
    outTab.clear();
}
