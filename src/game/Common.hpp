#pragma once

#include <string>
#include <vector>

#include "engine/assets/DataAsset.hpp"
#include "engine/base/Enum.hpp"
#include "engine/base/Global.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Event.hpp"

// The engine's words that nearly every line of the game uses. All others keep their engine:: prefix.
namespace trovelle {

using engine::Callback;
using engine::Color;
using engine::Component;
using engine::DataAsset;
using engine::Event;
using engine::Global;
using engine::Log;
using engine::Node;
using engine::Ref;
using engine::Task;
using engine::Vec2;
using engine::Vec2i;
using engine::Vec3;
using engine::Vec3i;

} // namespace trovelle
