#pragma once

#include "platform/render/device/gl.h"

/// A texture on the device, with its alpha premultiplied so that filtering leaves no dark fringe.
struct DeviceTexture {
  GlObject name{GlObject::Kind::kTexture};

  /// To unit 0, uploading it first if it is new. Null is white.
  static void Bind(const Texture* texture);
  /// Uploads it and frees its own pixels, which would otherwise be in memory twice.
  static void TakeOver(Texture& texture);
  static void GiveBack(Texture& texture);
};
