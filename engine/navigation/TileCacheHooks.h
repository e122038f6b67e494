#pragma once
// The pieces the tile cache calls back into: layer storage and the polygon flags of rebuilt tiles.
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

namespace Engine::NavDetail {

// Layers are small and few; keeping them raw is cheaper than a compression dependency.
class RawLayerStore final : public dtTileCacheCompressor {
public:
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override;
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override;
};

// Walkable polygons become area 0 with flag bit 0, so area masks select them.
class AreaFlagsProcess final : public dtTileCacheMeshProcess {
public:
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override;
};

} // namespace Engine::NavDetail
