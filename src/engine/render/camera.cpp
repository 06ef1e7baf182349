#include "engine/render/camera.h"

#include "engine/content/schema.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

Ref<Camera> mainCamera;

}  // namespace

void Screen::SetSize(Vec2 newSize) {
    if (newSize == size || newSize.x < 1 || newSize.y < 1) return;
    size = newSize;
    Resized()();
}

Signal<>& Screen::Resized() {
    static Signal<> signal;
    return signal;
}

ENGINE_REGISTER(Camera);

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("background", &Camera::background);
}

Camera* Camera::Main() {
    // While a scene is being created, an object that comes before the camera may already ask for it.
    if (!mainCamera) mainCamera = Scene::Find<Camera>();
    return mainCamera;
}

void Camera::OnEnable() {
    mainCamera = this;
}

Affine Camera::WorldToScreen() {
    const Camera* camera = Main();
    const float pointsPerUnit = Screen::Size().y / (2 * (camera ? camera->orthographicSize : HALF_HEIGHT));
    const Vec2 center = camera ? camera->Position() : Vec3(0);
    return Affine::From(Screen::Size() / 2.f - center * pointsPerUnit, 0, Vec2(pointsPerUnit));
}

}  // namespace engine
