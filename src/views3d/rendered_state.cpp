/*
 * Defines the one scene and the one camera that the rendered view's code shares.
 */
#include "views3d/rendered_camera.h"
#include "views3d/rendered_scene.h"

namespace tavelin {

rendered_scene dx_scene;
rendered_camera dx_camera;

}  // namespace tavelin
