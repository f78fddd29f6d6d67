// Reading meshes in the simulator's text format (MSHX1): groups with their tags
// and geometry, then the materials and textures. Errors name the file and line.
#pragma once

#include <string>
#include <string_view>

#include "visual/Mesh.h"

namespace host::visual {

// Parses mesh text; fileName appears in messages ("Meshes\x.msh:12: ...").
bool ParseMesh(std::string_view text, std::string_view fileName, Mesh& out, std::string& error);

// Reads a mesh file named by a simulator path ("Meshes\VEXA550C.msh").
bool ReadMeshFile(std::string_view simPath, Mesh& out, std::string& error);

}  // namespace host::visual
