#pragma once
// How a navigation mesh is baked: the agent it is made for and the voxel grid it is sampled on.
namespace Engine {

struct NavBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f; // step height
    float agentMaxSlope = 45.f; // degrees
    float cellSize = 0.2f;      // horizontal voxel size
    float cellHeight = 0.1f;
    int tileSize = 48; // cells along a tile's side; obstacles rebuild whole tiles
    int maxObstacles = 256;
    float maxSimplificationError = 1.3f;

    template <class B> static void Describe(B& t) {
        t.Field("agentRadius", &NavBuildSettings::agentRadius);
        t.Field("agentHeight", &NavBuildSettings::agentHeight);
        t.Field("agentMaxClimb", &NavBuildSettings::agentMaxClimb);
        t.Field("agentMaxSlope", &NavBuildSettings::agentMaxSlope);
        t.Field("cellSize", &NavBuildSettings::cellSize);
        t.Field("cellHeight", &NavBuildSettings::cellHeight);
        t.Field("tileSize", &NavBuildSettings::tileSize);
        t.Field("maxObstacles", &NavBuildSettings::maxObstacles);
        t.Field("maxSimplificationError", &NavBuildSettings::maxSimplificationError);
    }
};

} // namespace Engine
