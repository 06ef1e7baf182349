#pragma once

// What nearly every file of the game uses of the engine.

#include "engine/content/needed_name.h"
#include "engine/content/templates.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"

namespace engine {
class Actions;
class Animator;
class AudioSource;
class Body;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Image;
class LineRenderer;
class ParticleSystem;
class Renderer;
class ScrollView;
class SkeletonAnimation;
class SkeletonGraphic;
class SpriteRenderer;
class Text;
class TextField;
class TextMesh;
class Toggle;
struct AudioClip;
struct Sprite;
}  // namespace engine

namespace game {
using namespace engine;
}  // namespace game
