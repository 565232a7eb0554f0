/*
 * Records, through the RECORD extension, every PolySegment request that one client sends, as the
 * segments it carries. Two connections share the work: control creates, disables and frees the
 * context, while data is handed to the asynchronous enable and pumped with XRecordProcessReplies.
 * The callback sets the started and ended flags from the start-of-data and end-of-data markers and
 * appends the segments it parses. The constructor returns only once data has started, and finish
 * waits for the end marker before handing the segments back.
 */
#include "XSegmentRecord.h"

#include <poll.h>
#include <X11/Xproto.h>

#include <cstdint>
#include <cstring>
#include <functional>

namespace {

// Reads the data connection until the condition holds; false after 10 s.
bool pumpUntil(Display* data, const std::function<bool()>& condition)
{
    // Each pass counts as 10 ms even when poll returns early on incoming data, so the bound is
    // 1000 passes rather than exact wall time.
    for (int waited = 0; waited < 10000; waited += 10) {
        // Replies are processed before the test, so a condition that is already met returns
        // without any wait.
        XRecordProcessReplies(data);
        if (condition())
            return true;
        pollfd connection{ConnectionNumber(data), POLLIN, 0};
        poll(&connection, 1, 10);
    }
    return false;
}

int16_t int16At(const unsigned char* p)
{
    int16_t v;
    // The value is copied because the offset within the request need not be aligned for int16_t.
    std::memcpy(&v, p, sizeof v);
    return v;
}

}  // namespace

XSegmentRecord::XSegmentRecord(const std::string& displayName, XID ofClient)
{
    control = XOpenDisplay(displayName.c_str());
    // A second connection is needed because the enabled context takes over data, leaving control
    // free for the disable.
    data = XOpenDisplay(displayName.c_str());
    int major = 0, minor = 0;
    if (!control || !data || !XRecordQueryVersion(control, &major, &minor))
        return;
    XRecordRange* range = XRecordAllocRange();
    if (!range)
        return;
    // The range is limited to the single opcode, so no other request reaches the callback.
    range->core_requests.first = X_PolySegment;
    range->core_requests.last = X_PolySegment;
    XRecordClientSpec client = ofClient;
    context = XRecordCreateContext(control, 0, &client, 1, &range, 1);
    XFree(range);
    // The sync makes sure the context exists on the server before data asks to enable it.
    XSync(control, False);
    if (!context)
        return;
    // If the enable fails or no start-of-data arrives in time, the context is freed and zeroed, so
    // ok() reports false.
    if (!XRecordEnableContextAsync(data, context, intercepted, reinterpret_cast<XPointer>(this)) ||
        !pumpUntil(data, [&] { return started; })) {
        XRecordFreeContext(control, context);
        context = 0;
    }
}

XSegmentRecord::~XSegmentRecord()
{
    if (context && !ended)
        finish();
    if (context)
        XRecordFreeContext(control, context);
    if (data)
        XCloseDisplay(data);
    if (control)
        XCloseDisplay(control);
}

std::vector<XSegmentDrawn> XSegmentRecord::finish()
{
    if (context && !ended) {
        // The server passes on what it recorded before it ends the data.
        XRecordDisableContext(control, context);
        // The sync sends the disable before the pump starts waiting for the end marker it
        // triggers.
        XSync(control, False);
        pumpUntil(data, [&] { return ended; });
    }
    return segments;
}

void XSegmentRecord::intercepted(XPointer self, XRecordInterceptData* d)
{
    XSegmentRecord& record = *reinterpret_cast<XSegmentRecord*>(self);
    if (d->category == XRecordStartOfData)
        record.started = true;
    if (d->category == XRecordEndOfData)
        record.ended = true;
    // A PolySegment request: opcode, pad, length, drawable, gc, then
    // x1, y1, x2, y2 of each segment as 16-bit values.
    if (d->category == XRecordFromClient && d->data && d->data[0] == X_PolySegment) {
        // data_len counts 4-byte units, and segments start after the 12-byte header, drawable and
        // gc. For example, data_len 7 gives 28 bytes and two segments, at offsets 12 and 20.
        const size_t bytes = size_t(d->data_len) * 4;
        for (size_t at = 12; at + 8 <= bytes; at += 8) {
            const unsigned char* s = d->data + at;
            record.segments.push_back({int16At(s), int16At(s + 2), int16At(s + 4), int16At(s + 6)});
        }
    }
    // Every intercepted record is freed here, the start and end markers included.
    XRecordFreeData(d);
}
