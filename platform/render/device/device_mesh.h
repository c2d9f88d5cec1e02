#pragma once

#include "platform/render/device/gl.h"
#include "platform/render/device/patches.h"

/// A mesh on the device.
struct DeviceMesh {
  explicit DeviceMesh(const Mesh& mesh);

  /// Uploads it on first use.
  static const DeviceMesh& Of(const Mesh& mesh);

  void Bind() const;
  /// With positions and normals from a buffer of PosedVertex in place of its own.
  void BindPosed(GLuint posedBuffer, size_t firstVertex) const;

  std::vector<std::vector<Patch>> sections;
  std::vector<uint8_t> usedBones;

 private:
  GlObject rigidArray_{GlObject::Kind::kVertexArray};
  GlObject posedArray_{GlObject::Kind::kVertexArray};
  GlObject vertices_{GlObject::Kind::kBuffer};
  GlObject indices_{GlObject::Kind::kBuffer};
};
