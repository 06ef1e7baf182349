/*
 * Hands the canvas the main camera every frame, so that a change of camera is picked up.
 */
#include "screens/presentation/set_canvas_camera_to_main.h"

#include "engine/content/schema.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace game {

ENGINE_REGISTER(SetCanvasCameraToMain);

void SetCanvasCameraToMain::OnFrame() {
    GetComponent<Canvas>()->worldCamera = Camera::Main();
}

}  // namespace game
