// Constructors of the one-bit probes and the eight-bit probes.
#include <string>
#include "addStCmp.h"
#include "iconData.h"
#include "ssiFatal.h"
#include "ssiRT.h"

static SecondaryEvaluatePointer sep;

static void probeComponent(functionPointer painter, const char* decal, const SD& sd, Signals in)
{
    Signal none(0, "UnNamed");
    addStandardComponent(nullptr, sep, circleIcon, painter, nullptr, nullptr, 0, 0, decal, sd, in,
                         none, none, 0, nullptr, 0, nullptr, 0, 0, 0);
}

void Probe(const SD& sd, Signals in, const std::string& label, int numberOfPartitions,
           const int* partitionSize)
{
    if (numberOfPartitions > 0 && partitionSize == nullptr)
        ssiFatal("ERROR--Partitioned Probe at ", sd.graphicPosition, " with no partitionSize list,",
                 " in.length = ", in.length, " -- can't continue.");
    int partition = 0;
    int count = 0;
    for (int b = in.length - 1; b >= 0; b--) {
        Signal bit = in[b];
        if (numberOfPartitions > 0) {
            // The last size repeats for every later group.
            int size = partition < numberOfPartitions ? partitionSize[partition]
                                                      : partitionSize[numberOfPartitions - 1];
            if (count == size) {
                Space(sd);
                partition++;
                count = 0;
            }
        }
        probeComponent(probe, label.empty() ? bit.nameTag : label.c_str(), sd, bit);
        count++;
    }
}

// The row's columns are the letters z down to a, one bit each.
static const int probeRowColumns = 'z' - 'a' + 1;

// A row of probes one level up from a child cell: bit 0 at 1z, bit 1 at 1y...
void ProbeH(const SD& sd, Signals in, const std::string& label)
{
    // Past a the columns would be other bytes, which are no cell letters.
    if (in.length > probeRowColumns)
        ssiFatal("ERROR -- ProbeH at ", sd.graphicPosition,
                 " length error: ", " in.length = ", in.length, ", more than the ", probeRowColumns,
                 " cells 1z to 1a");
    SD row(sd, "1z", nullptr);
    row.graphicLevel--;
    char* last = row.graphicPosition;
    while (last[1] != '\0')
        last++;
    for (int b = 0; b < in.length; b++) {
        std::string bitLabel = label;
        if (!label.empty() && in.length != 1)
            bitLabel += "[" + std::to_string(b) + "]";
        Probe(row, in[b], bitLabel, 0, nullptr);
        (*last)--;
    }
}

void ProbeByte(const SD& sd, Signals in, const std::string& label)
{
    probeComponent(probebyte, label.empty() ? in.nameTag : label.c_str(), sd, in);
}

void ProbeByteH(const SD& sd, Signals in, const std::string& label)
{
    probeComponent(probebyteh, label.empty() ? in.nameTag : label.c_str(), sd, in);
}
