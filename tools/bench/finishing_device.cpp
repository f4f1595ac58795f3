/*
 * Blocks in glFinish after each frame, on the calling thread's current context.
 */
#include "bench/finishing_device.h"

#include <GLES3/gl3.h>

namespace bench {

void FinishingDevice::Show(const engine::Frame& frame) {
    device.Show(frame);
    FinishDrawing();
}

void FinishDrawing() {
    glFinish();
}

} // namespace bench
