#pragma once

// Everything that a DESCRIBE needs: the macro, and the codecs of references, authored events, dates and ids.

#include "engine/assets/AssetRef.hpp"
#include "engine/base/Describe.hpp"
#include "engine/base/ValueCodecs.hpp"
#include "engine/scene/AuthoredEvent.hpp"
#include "engine/scene/RefCodec.hpp"
