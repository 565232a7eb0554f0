// The line segments that one client of the test's X server draws, as the
// server carries out its requests (the RECORD extension): a line drawn
// twice shows twice, which the window's pixels cannot tell.
#ifndef XSEGMENTRECORD_H
#define XSEGMENTRECORD_H

#include <X11/Xlib.h>
#include <X11/extensions/record.h>
#include <string>
#include <vector>

struct XSegmentDrawn {
    int x1, y1, x2, y2;  // window pixels
};

class XSegmentRecord {
public:
    // Starts recording the line requests of the client that owns the
    // resource (its window, say) on the display of this name; the recording
    // is on when the constructor returns, unless ok() says it failed.
    XSegmentRecord(const std::string& displayName, XID ofClient);
    ~XSegmentRecord();
    XSegmentRecord(const XSegmentRecord&) = delete;
    XSegmentRecord& operator=(const XSegmentRecord&) = delete;

    bool ok() const { return context != 0; }
    // Ends the recording: every segment of the requests that the server
    // carried out before this call, in order.
    std::vector<XSegmentDrawn> finish();

private:
    static void intercepted(XPointer self, XRecordInterceptData* data);

    Display* control = nullptr;
    Display* data = nullptr;
    XRecordContext context = 0;
    bool started = false, ended = false;
    std::vector<XSegmentDrawn> segments;
};

#endif
