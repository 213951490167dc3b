/*
 * Carries the three bus volumes between a save and the audio controller, each 1 by default.
 */
#pragma once

#include <boost/describe.hpp>

namespace Quillmere {

struct AudioControllerSaveData {
    float MusicVolume = 1;
    float AmbientVolume = 1;
    float SFXVolume = 1;
};
BOOST_DESCRIBE_STRUCT(AudioControllerSaveData, (), (MusicVolume, AmbientVolume, SFXVolume))

}  // namespace Quillmere
