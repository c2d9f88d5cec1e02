#pragma once

#include <memory>

struct Sprite;

std::shared_ptr<Sprite> Logo();
/// One white petal.
std::shared_ptr<Sprite> Petal();
/// A gradient, to be stretched over the screen.
std::shared_ptr<Sprite> MorningSky();
/// White that fades out towards the top.
std::shared_ptr<Sprite> Haze();
/// The town's roofs before its hills, as a strip.
std::shared_ptr<Sprite> Skyline();
