// The faceted form of a mesh: one vertex a place shared by the triangles that
// meet there, and each triangle's own vertex last, carrying its normal and
// colour. Every triangle keeps its corners' places and turn; a mesh whose
// triangles are not each of one normal and one colour has no faceted form.
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "core_support.hpp"
#include "engine/render.hpp"
#include "engine/render/gl_internal.hpp"

using namespace engine;

namespace {

struct Vertice {
  glm::vec3 pos, normal;
  glm::vec4 color;
};

Vertice leer(const std::vector<float>& vs, uint32_t i) {
  const float* f = &vs[static_cast<size_t>(i) * 12];
  return {{f[0], f[1], f[2]}, {f[3], f[4], f[5]}, {f[8], f[9], f[10], f[11]}};
}

// Four triangles of a tetrahedron, each with corners of its own (as the props' files are).
std::shared_ptr<Mesh> tetraedro(bool conNormales, bool conColores) {
  const glm::vec3 p[4] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  const int caras[4][3] = {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}};
  const glm::vec4 colores[4] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 0.5f}};
  std::vector<glm::vec3> v, n;
  std::vector<Color> c;
  std::vector<uint32_t> t;
  for (int f = 0; f < 4; ++f) {
    const glm::vec3 normal = glm::normalize(glm::cross(p[caras[f][1]] - p[caras[f][0]], p[caras[f][2]] - p[caras[f][0]]));
    for (int k = 0; k < 3; ++k) {
      t.push_back(static_cast<uint32_t>(v.size()));
      v.push_back(p[caras[f][k]]);
      n.push_back(normal);
      c.push_back(Color(colores[f]));
    }
  }
  auto m = std::make_shared<Mesh>();
  m->setVertices(v);
  if (conNormales) m->setNormals(n);
  if (conColores) m->setColors(c);
  m->setTriangles(t);
  return m;
}

struct Caso {
  const char* nombre;
  std::shared_ptr<Mesh> malla;
  bool facetada;
  int vertices;  // of the faceted form (when it has one)
};

}  // namespace

TEST(FacetedMesh, EachTriangleKeepsItsCornersAndTakesItsOwnValuesFromItsLastVertex) {
  auto colorPorEsquina = tetraedro(true, true);
  {
    std::vector<Color> c = colorPorEsquina->colors();
    c[1] = Color(0.5f, 0.5f, 0.5f, 1.0f);  // the first triangle's second corner
    colorPorEsquina->setColors(c);
  }
  auto normalPorEsquina = tetraedro(true, true);
  {
    std::vector<glm::vec3> n = normalPorEsquina->normals();
    n[5] = glm::vec3(0, 1, 0);
    normalPorEsquina->setNormals(n);
  }
  auto vacia = std::make_shared<Mesh>();
  const Caso casos[] = {
      // 4 places, and one more for the last triangle, whose corners all carry another's values.
      {"flat triangles of their own corners", tetraedro(true, true), true, 5},
      {"no normals or colours (drawn facing up, white)", tetraedro(false, false), true, 5},
      {"the cube: four corners a side", Mesh::createPrimitive(PrimitiveType::Cube), true, 12},
      {"a corner of another colour", colorPorEsquina, false, 0},
      {"a corner of another normal", normalPorEsquina, false, 0},
      {"smooth normals (the sphere)", Mesh::createPrimitive(PrimitiveType::Sphere), false, 0},
      {"no triangles", vacia, false, 0},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const Mesh& m = *caso.malla;
    std::vector<float> vs = {1, 2, 3};
    std::vector<uint32_t> is = {7};
    ASSERT_EQ(gl::facetMesh(m, vs, is), caso.facetada);
    if (!caso.facetada) {
      EXPECT_TRUE(vs.empty() && is.empty()) << "nothing made";
      continue;
    }
    ASSERT_EQ(vs.size() % 12, 0u);
    EXPECT_EQ(static_cast<int>(vs.size() / 12), caso.vertices);
    ASSERT_EQ(is.size(), m.triangles().size());
    const bool hasN = !m.normals().empty(), hasC = !m.colors().empty();
    std::set<uint32_t> propios;
    for (size_t t = 0; t < is.size(); t += 3) {
      SCOPED_TRACE(t / 3);
      for (int k = 0; k < 3; ++k) ASSERT_LT(is[t + k], vs.size() / 12);
      EXPECT_TRUE(propios.insert(is[t + 2]).second) << "the last vertex is the triangle's own";
      const uint32_t* o = &m.triangles()[t];
      // The same corners in the same turn: the faceted triangle starts at one of them.
      int giro = -1;
      for (int r = 0; r < 3; ++r)
        if (leer(vs, is[t]).pos == m.vertices()[o[r]] && leer(vs, is[t + 1]).pos == m.vertices()[o[(r + 1) % 3]] &&
            leer(vs, is[t + 2]).pos == m.vertices()[o[(r + 2) % 3]])
          giro = r;
      EXPECT_GE(giro, 0) << "corners and turn kept";
      const Vertice propio = leer(vs, is[t + 2]);
      EXPECT_EQ(propio.normal, hasN ? m.normals()[o[0]] : glm::vec3(0, 1, 0));
      EXPECT_EQ(propio.color, hasC ? glm::vec4(m.colors()[o[0]]) : glm::vec4(1.0f));
    }
  }
}

TEST(FacetedMesh, TrianglesPastTheVerticesHaveNoFacetedForm) {
  auto m = tetraedro(true, true);
  std::vector<glm::vec3> v = m->vertices();
  v.resize(6);  // the triangles set before still name vertices 6 to 11
  m->setVertices(v);
  std::vector<float> vs;
  std::vector<uint32_t> is;
  EXPECT_FALSE(gl::facetMesh(*m, vs, is));
}
