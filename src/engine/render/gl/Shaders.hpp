/*
 * Supplies the shader texts, the fragment one assembled for each program.
 */
#pragma once

#include <string>

#include "engine/render/gl/Batch.hpp"

namespace engine {

std::string VertexShaderText();
std::string FragmentShaderText(Program program, bool readsLightMap);

} // namespace engine
