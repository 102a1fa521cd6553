#pragma once

#include <string>

#include "platform/runtime/option.h"
#include "platform/runtime/task.h"
#include "platform/ui/drawing/picture.h"

/// The local player's own picture, kept on the device for when the server cannot be reached.
namespace pelmar::PersistedAvatarTexture {

std::string GetKey(const std::string& uuid);

/// The picture is encoded in the background. Fails with IoError.
Task<> Save(std::string uuid, Picture texture);

/// Nothing when what is stored is no picture.
Option<Picture> Read(const std::string& uuid);

}  // namespace pelmar::PersistedAvatarTexture
