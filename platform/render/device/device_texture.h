#pragma once

#include "platform/render/device/gl.h"

/// A texture on the device, with its alpha premultiplied so that filtering leaves no dark fringe.
struct DeviceTexture {
  GlObject name{GlObject::Kind::kTexture};
  int revision = 0;

  /// To unit 0, uploading it first if it is new or has changed. Null is white.
  static void Bind(const Texture* texture);
};
