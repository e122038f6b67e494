/*
 * Supplies the callbacks that the tile cache runs: layer bytes are stored and read back by plain
 * copy, and each polygon of a tile gets its final area and flags before the tile becomes part of
 * the mesh.
 */
#include "engine/navigation/TileCacheHooks.h"

#include <cstring>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/navigation/NavMeshTypes.h"

namespace Engine::NavDetail {

dtStatus RawLayerStore::compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                                 const int maxCompressedSize, int* compressedSize) {
    if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(compressed, buffer, static_cast<size_t>(bufferSize));
    *compressedSize = bufferSize;
    return DT_SUCCESS;
}

dtStatus RawLayerStore::decompress(const unsigned char* compressed, const int compressedSize,
                                   unsigned char* buffer, const int maxBufferSize, int* bufferSize) {
    if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(buffer, compressed, static_cast<size_t>(compressedSize));
    *bufferSize = compressedSize;
    return DT_SUCCESS;
}

void AreaFlagsProcess::process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                               unsigned short* polyFlags) {
    for (int i = 0; i < params->polyCount; ++i) {
        // Has to come before the flags are set: Recast's walkable area is 63, which would not fit
        // the 16 flag bits.
        if (polyAreas[i] == RC_WALKABLE_AREA) polyAreas[i] = kNavWalkableArea;
        // Area 0 gives flags 1 and area 3 gives 8; areas of 16 and up give 0.
        polyFlags[i] = polyAreas[i] < 16 ? static_cast<unsigned short>(1u << polyAreas[i]) : 0;
    }
}

} // namespace Engine::NavDetail
