// The named particle templates of the gameplay effects (explosion sparks, the hanging ball's
// trail, ball-coloured sparks) and the five generated textures they use. Built when the
// gameplay initialises, looked up by name by whoever emits them.
#pragma once
#include <cstdint>

#include "ui/particle_system.h"

const int ParticleSystem_NumParticles = 11;
const int ParticleSystem_NumTextures = 5;

extern strParticleParams ParticleSystem_ParticlesParams[ParticleSystem_NumParticles];
extern strTexture* ParticleSystem_Textures[ParticleSystem_NumTextures];

// "particle01" .. "particle03": the sparks of a vanishing ball.
void CreateEmiterParams___Eksplozja01();
// "particle04": the hanging ball's trail.
void CreateEmiterParams___Smuga01();
// "particle05_kolor1" .. "particle05_kolor6", one per ball colour (iCount colours from the table).
void CreateParticlesParams___KoloryKulek(const uint32_t* pColours, int iCount);
// Copies the template of this name (case ignored) into *pOut; false and logged when unknown.
bool FindParticleParams(const char* szName, strParticleParams* pOut);
// Frees the five textures and empties the table.
void ParticleSystemParams___DestroyResources();
