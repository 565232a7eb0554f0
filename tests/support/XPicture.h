// Where things land in the window: the view, pane and lead arithmetic of the
// display, for computing expected pixel positions in window tests.
#ifndef XPICTURE_H
#define XPICTURE_H

struct XView {
    int xs = 0, ys = 0, xe = 16777215, ye = 16777215;
    int xPixels = 1025, yPixels = 825;  // the default geometry
};

struct XBox {
    int x, y, w, h;
    int cx() const { return x + w / 2; }
    int cy() const { return y + h / 2; }
};

inline int xPixel(const XView& v, int x)
{
    return int(float(v.xPixels) * (float(x - v.xs) / float(v.xe - v.xs)));
}
inline int yPixel(const XView& v, int y)
{
    return int(float(v.yPixels) * (float(y - v.ys) / float(v.ye - v.ys)));
}
inline int wPixels(const XView& v, int w)
{
    return int(float(v.xPixels) * (float(w) / float(v.xe - v.xs)));
}
inline int hPixels(const XView& v, int h)
{
    return int(float(v.yPixels) * (float(h) / float(v.ye - v.ys)));
}

// A schematic rectangle in pixels, negative extents turned round.
inline XBox pixelBox(const XView& v, int x, int y, int w, int h)
{
    XBox b{xPixel(v, x), yPixel(v, y), wPixels(v, w), hPixels(v, h)};
    if (b.w < 0) {
        b.x += b.w;
        b.w = -b.w;
    }
    if (b.h < 0) {
        b.y += b.h;
        b.h = -b.h;
    }
    return b;
}

// The pane of a value: the fraction sf of the rectangle, centred.
inline XBox shrunk(float sf, int x, int y, int w, int h)
{
    int hs = int(float(h) * sf), ws = int(float(w) * sf);
    return XBox{int(float(x) + float((w - ws) / 2)), int(float(y) + float((h - hs) / 2)), ws, hs};
}

inline XBox paneBox(const XView& v, int x, int y, int w, int h, float sf = 0.25f)
{
    XBox s = shrunk(sf, x, y, w, h);
    return pixelBox(v, s.x, s.y, s.w, s.h);
}

// The view after a zoom to the pixel corners (xa, ya), (xb, yb).
inline XView zoomed(const XView& v, int xa, int ya, int xb, int yb)
{
    XView n = v;
    n.xs = int(float(v.xs) + float(v.xe - v.xs) * float(xa) / float(v.xPixels));
    n.ys = int(float(v.ys) + float(v.ye - v.ys) * float(ya) / float(v.yPixels));
    n.xe = int(float(v.xs) + float(v.xe - v.xs) * float(xb) / float(v.xPixels));
    n.ye = int(float(v.ys) + float(v.ye - v.ys) * float(yb) / float(v.yPixels));
    return n;
}

// The schematic tile of cell (row, column) in a grid of n by n cells over the plane.
inline XBox gridCell(int row, int column, int n)
{
    return XBox{int(float(column) * 16777215.0f / float(n)),
                int(float(row) * 16777215.0f / float(n)), int(16777215.0f / float(n)),
                int(16777215.0f / float(n))};
}

#endif
