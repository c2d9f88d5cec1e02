#pragma once

#include <memory>

struct Texture;

/// A white disc whose edge fades out.
const std::shared_ptr<Texture>& SoftDot();
