#pragma once
// The rendered view's device, light, camera and frames: the scene drawn through the installed
// render device into the picture the main window shows.

#include <functional>
#include <string>

namespace tavelin {

// Makes the device for a picture of width x height pixels, with the ball template, the
// shadows and the textures.  A device that cannot be made is reported as the user is told to
// mend it; false then, and the caller closes the window.
bool DXInitializeDirect3D(int width, int height);
void DXReleaseObjects();
// True from a successful initialisation until the release.
bool rendered_view_ready();

void DXSetLights();
// The lights, then the view and projection transforms for the picture's size.
void DXSetCamera();
// One full frame; yields once to pending window events.
void DXRenderScene();
// The moving balls' vertices brought to their display positions and handed to the device.
void DXRefreshBallVertices();
// One animation frame over the last picture: the moving balls' shadows and all balls; yields.
void DXRenderBallsOnly();
void DXRenderHoops();
// The hoop and peg shadow pictures loaded again into the device.
void DXSetVariableTextures();

// After the options, the magnification or an opened file changed the sizes, the sun or the
// roundness: the shadows, the ball template, the textures and the scene made again and the
// lights set.  The caller draws the next frame.
void renew_rendered_sizes();

// The picture's size in pixels, which the projection's aspect follows.
void set_rendered_picture_size(int width, int height);

// Where each frame's timings are shown: the numbers and what they are (empty for a frame whose
// numbers are named in their text).
void set_rendered_timing_display(std::function<void(const std::string&, const std::string&)> show);

}  // namespace tavelin
