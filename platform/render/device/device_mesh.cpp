/*
 * Uploads a mesh once and offers two vertex arrays over the same buffers. The rigid one reads
 * everything from the mesh; the posed one has its positions and normals redirected before each
 * draw.
 */
#include "platform/render/device/device_mesh.h"

#include "platform/render/device/skinning.h"

DeviceMesh::DeviceMesh(const Mesh& mesh) : usedBones(UsedBones(mesh)) {
  PatchedMesh patched(mesh);
  sections = std::move(patched.sections);

  glBindVertexArray(rigidArray_);
  Upload(GL_ARRAY_BUFFER, vertices_, mesh.vertices, GL_STATIC_DRAW);
  Upload(GL_ELEMENT_ARRAY_BUFFER, indices_, patched.indices, GL_STATIC_DRAW);
  PointAtVertices();

  glBindVertexArray(posedArray_);
  // A vertex array remembers its own index buffer, so this one has to be given it as well.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  PointAtVertices();
}

const DeviceMesh& DeviceMesh::Of(const Mesh& mesh) {
  if (!*mesh.device) *mesh.device = std::make_shared<DeviceMesh>(mesh);
  return **mesh.device;
}

void DeviceMesh::Bind() const { glBindVertexArray(rigidArray_); }

void DeviceMesh::BindPosed(GLuint posedBuffer, size_t firstVertex) const {
  // OpenGL ES 3.0 cannot offset the vertices in an indexed draw, so the attribute pointers move
  // instead.
  const size_t start = firstVertex * sizeof(PosedVertex);
  glBindVertexArray(posedArray_);
  glBindBuffer(GL_ARRAY_BUFFER, posedBuffer);
  PointAttribute(Attribute::kPosition, sizeof(PosedVertex), start);
  PointAttribute(Attribute::kNormal, sizeof(PosedVertex), start + offsetof(PosedVertex, normal));
}
