#pragma once

#include <memory>
#include <string>
#include <vector>

struct AudioClip;

/// Every sound has the key "Sounds/" and its name. Besides the music and the effects of
/// SoundManager there are "Thunder", "EngineStart", "GearShift", "Neigh", "Roar" and these loops:
/// "Rain", "Engine", "BikeEngine", "Skid", "Beam", "Rotor", "Train", "Shower".
void RegisterSounds();
void RegisterMusic();

std::shared_ptr<AudioClip> SoundNamed(const std::string& name);
std::vector<std::shared_ptr<AudioClip>> Footsteps();
