/*
 * Gathers draw items into shared vertex, index and instance buffers and draws them in a few runs.
 * Build first takes out meshes that repeat often enough, then sorts and merges the rest, baking
 * position and colour into the vertices, and uploads at the end. Instance 0 is the identity matrix
 * that merged runs draw with, so a first instance above 0 marks a run of true instances. Merged
 * shadow indices gather in a list of their own, which Upload puts behind the others.
 */
#include "platform/render/Batch.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <tuple>

#include "platform/render/Material.h"

namespace pebblor {
namespace {

// Marks a chunk vertex in m_copies that has no place in m_vertices yet.
constexpr std::uint32_t kNotCopied = std::numeric_limits<std::uint32_t>::max();
// An instanced mesh costs two draw calls and keeps its hidden faces, which pays only for many copies.
constexpr std::size_t kFewestInstances = 12;
constexpr std::size_t kMostInstancedMeshes = 32;

const Material* Patterned(const DrawItem& item) {
  return item.material->GetPattern() == Material::Pattern::None ? nullptr : item.material;
}

// Opaque things go highest first, so that the ground they hide is not shaded; translucent ones go lowest first.
auto DrawOrder(const DrawItem* item) {
  // Translucent items share one key here, so height orders them even where that splits runs.
  // Opaque items group by patterned material first, those without a pattern leading, and then by
  // height: levels 1 and 3 sort as -3, -1.
  const auto pattern = item->translucent ? 0 : reinterpret_cast<std::uintptr_t>(Patterned(*item));
  return std::tuple(item->translucent, pattern, item->translucent ? item->level : -item->level, item);
}

// `casts` counts because a whole run either joins m_casters or does not.
auto Likeness(const DrawItem* item) { return std::tuple(item->chunk, item->material, item->casts); }

bool CanBeInstanced(const DrawItem* item) {
  // Instanced runs are drawn with face culling on, where a mirrored model's reversed winding would
  // show its inner sides.
  return item->seen && !item->translucent && glm::determinant(glm::mat3(item->model)) > 0;
}

glm::u8vec4 ColorOf(const Mesh::Vertex& vertex, const Material& material) {
  const Color own = material.GetColor();
  Vec4 color(own.r, own.g, own.b, own.a);
  if (material.GetTint() == Material::Tint::Multiply) color *= vertex.color;
  if (material.GetTint() == Material::Tint::Paint && !vertex.painted) color = vertex.color;
  // Shade darkens the colour but not the alpha. Adding 0.5 rounds to the nearest byte: 0.5 becomes
  // 128, and 1 becomes 255.5, which is cut to 255.
  return glm::u8vec4(glm::clamp(color * Vec4(Vec3(vertex.shade), 1), 0.f, 1.f) * 255.f + 0.5f);
}

}  // namespace

Batch::Batch() {
  m_array.Describe(m_vertexBuffer, sizeof(Vertex),
                   {{0, 3, GL_FLOAT, offsetof(Vertex, position)},
                    {1, 3, GL_FLOAT, offsetof(Vertex, normal)},
                    {2, 3, GL_FLOAT, offsetof(Vertex, finish)},
                    {3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}});
}

void Batch::Build(std::span<const DrawItem> items, const View& view, Repeats repeats) {
  for (auto* runs : {&m_opaque, &m_translucent, &m_casters}) runs->clear();
  m_vertices.clear();
  m_indices.clear();
  m_casterIndices.clear();
  // Merged runs use the first instance.
  m_instances.assign(1, Mat4(1));
  m_order.clear();
  for (const DrawItem& item : items) m_order.push_back(&item);

  if (repeats == Repeats::Instance) AddRepeats();
  std::ranges::sort(m_order, {}, DrawOrder);
  const Vec3 forward = view.Forward(), sun = View::SunDirection();
  for (const DrawItem* item : m_order) AddMerged(*item, forward, sun);
  Upload();
}

void Batch::Draw(const Run& run) const {
  if (run.indexCount == 0) return;
  const auto column = [&](GLuint index) {
    // The offset picks the run's first instance: instance 2 starts at byte 128, and its last
    // column at byte 176.
    return gl::Attribute{4 + index, 3, GL_FLOAT, run.firstInstance * sizeof(Mat4) + index * sizeof(Vec4)};
  };
  m_array.Describe(m_instanceBuffer, sizeof(Mat4), {column(0), column(1), column(2), column(3)}, 1);
  const bool instanced = run.firstInstance > 0;
  if (instanced) glEnable(GL_CULL_FACE);
  gl::DrawIndexed(run.firstIndex, run.indexCount, run.instances);
  if (instanced) glDisable(GL_CULL_FACE);
}

void Batch::AddRepeats() {
  const auto candidates = std::ranges::partition(m_order, std::not_fn(CanBeInstanced));
  std::ranges::sort(candidates, {}, [](const DrawItem* item) { return std::pair(Likeness(item), item); });
  for (auto first = candidates.begin(); first != candidates.end() && m_opaque.size() < kMostInstancedMeshes;) {
    const Items alike(first, std::ranges::upper_bound(first, candidates.end(), Likeness(*first), {}, Likeness));
    first += std::ssize(alike);
    if (alike.size() < kFewestInstances) continue;
    AddInstances(alike);
    // Nulled in place, since `first` and `candidates` still point into m_order; erasing has to
    // wait until the loop is over.
    std::ranges::fill(alike, nullptr);
  }
  std::erase(m_order, nullptr);
}

void Batch::AddInstances(Items items) {
  const DrawItem& first = *items.front();
  const Run run{Patterned(first), static_cast<int>(m_indices.size()), static_cast<int>(first.chunk->faces.size() * 3),
                static_cast<int>(m_instances.size()), static_cast<int>(items.size())};
  m_copies.assign(first.chunk->vertices.size(), kNotCopied);
  AddFaces(first, Mat4(1), Vec3(0), m_indices);
  for (const DrawItem* item : items) m_instances.push_back(item->model);
  m_opaque.push_back(run);
  if (first.casts) m_casters.push_back(run);
}

void Batch::AddMerged(const DrawItem& item, Vec3 forward, Vec3 sun) {
  // Dotting a transformed normal with a direction equals dotting the plain normal with the
  // direction times the transposed matrix. So the direction is converted once, and the face
  // normals stay as they are.
  const glm::mat3 toChunk = glm::transpose(NormalMatrix(item.model));
  // A zero matrix would make the direction zero too, and AddFaces would then keep every face.
  if (toChunk == glm::mat3(0)) return;
  // Reset once for both calls below, so that a vertex needed by the camera and the sun is stored
  // once.
  m_copies.assign(item.chunk->vertices.size(), kNotCopied);
  if (item.seen) {
    std::vector<Run>& runs = item.translucent ? m_translucent : m_opaque;
    // An instanced run must not grow, as its whole index range is repeated for each of its
    // instances.
    if (runs.empty() || runs.back().firstInstance > 0 || runs.back().patterned != Patterned(item)) {
      runs.push_back({Patterned(item), static_cast<int>(m_indices.size())});
    }
    AddFaces(item, item.model, toChunk * forward, m_indices);
    runs.back().indexCount = static_cast<int>(m_indices.size()) - runs.back().firstIndex;
  }
  if (item.casts) AddFaces(item, item.model, toChunk * sun, m_casterIndices);
}

void Batch::AddFaces(const DrawItem& item, const Mat4& model, Vec3 direction, std::vector<std::uint32_t>& indices) {
  const glm::mat3 axes(model), normals = NormalMatrix(axes);
  const Vec3 origin(model[3]);
  const Material& material = *item.material;
  for (const Mesh::Face& face : item.chunk->faces) {
    if (glm::dot(face.normal, direction) > 0) continue;
    for (const std::uint32_t corner : face.corners) {
      if (m_copies[corner] == kNotCopied) {
        m_copies[corner] = m_vertices.size();
        const Mesh::Vertex& vertex = item.chunk->vertices[corner];
        m_vertices.push_back({axes * vertex.position + origin, normals * vertex.normal,
                              Vec3(vertex.uv, std::max(vertex.glow, material.Glow())), ColorOf(vertex, material)});
      }
      indices.push_back(m_copies[corner]);
    }
  }
}

void Batch::Upload() {
  // The run's start is the size of m_indices before the insert below, so the order of these two
  // lines matters.
  m_casters.push_back({nullptr, static_cast<int>(m_indices.size()), static_cast<int>(m_casterIndices.size())});
  m_indices.insert(m_indices.end(), m_casterIndices.begin(), m_casterIndices.end());
  // GL records the index buffer's binding in the bound vertex array, so the array is bound first.
  m_array.Bind();
  m_vertexBuffer.Upload(m_vertices);
  m_indexBuffer.Upload(m_indices);
  m_instanceBuffer.Upload(m_instances);
}

}  // namespace pebblor
