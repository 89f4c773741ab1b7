#pragma once

#include <string>

#include "engine/scene/Object.hpp"

namespace engine {

/// Authored data that lives outside the scene. There is one of each, shared by all who refer to it.
class DataAsset : public Object {
public:
    /// The last step of its path.
    std::string Name() const { return path.substr(path.rfind('/') + 1); }
    const std::string& Path() const { return path; }
    std::string DebugName() const override { return Object::DebugName() + " " + path; }

protected:
    /// Its fields have been read, and so have those of every asset that it refers to.
    virtual void OnLoaded() {}

private:
    friend class Assets;

    std::string path;

    DESCRIBED(DataAsset);
};

} // namespace engine
