/*
 * Plain numbers that tune energy regeneration, with defaults in the class, described to Boost so
 * that generic code can reach the fields by name.
 */
#pragma once

#include <boost/describe.hpp>

namespace Quillmere {

struct EnergyTuning {
    int EnergyDurationCoolDown = 120;  // seconds
    int EnergyGenerationAmount = 1;
    int RapidEnergyGenerationAmount = 4;
    int BaseMaxEnergy = 100;
};
BOOST_DESCRIBE_STRUCT(EnergyTuning, (),
                      (EnergyDurationCoolDown, EnergyGenerationAmount, RapidEnergyGenerationAmount,
                       BaseMaxEnergy))

}  // namespace Quillmere
