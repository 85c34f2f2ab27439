#pragma once
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace engine {

/// A regular grid of terrain heights, shared by the terrain's collider, navigation mesh and
/// mesh. Samples are `columns` along +X by `rows` along +Z, covering `sizeX` by `sizeZ`
/// metres from the local origin (the grid's corner); heights are metres above it.
struct HeightField {
    int columns = 2;
    int rows = 2;
    float sizeX = 1.0f;
    float sizeZ = 1.0f;
    std::vector<float> heights;  // row-major: heights[row * columns + column]

    float cellX() const { return sizeX / static_cast<float>(columns - 1); }
    float cellZ() const { return sizeZ / static_cast<float>(rows - 1); }
    float sample(int column, int row) const {
        column = std::clamp(column, 0, columns - 1);
        row = std::clamp(row, 0, rows - 1);
        return heights[static_cast<std::size_t>(row * columns + column)];
    }
    /// Height at a local point (metres), bilinear between samples; clamped at the edges.
    float heightAt(float x, float z) const {
        float fx = std::clamp(x / cellX(), 0.0f, static_cast<float>(columns - 1));
        float fz = std::clamp(z / cellZ(), 0.0f, static_cast<float>(rows - 1));
        int c = std::min(static_cast<int>(fx), columns - 2);
        int r = std::min(static_cast<int>(fz), rows - 2);
        float tx = fx - static_cast<float>(c), tz = fz - static_cast<float>(r);
        float h0 = sample(c, r) * (1 - tx) + sample(c + 1, r) * tx;
        float h1 = sample(c, r + 1) * (1 - tx) + sample(c + 1, r + 1) * tx;
        return h0 * (1 - tz) + h1 * tz;
    }
    /// Surface normal at a local point.
    glm::vec3 normalAt(float x, float z) const {
        float e = 0.5f * std::min(cellX(), cellZ());
        float dx = heightAt(x + e, z) - heightAt(x - e, z);
        float dz = heightAt(x, z + e) - heightAt(x, z - e);
        return glm::normalize(glm::vec3(-dx, 2 * e, -dz));
    }
    float minHeight() const {
        return heights.empty() ? 0 : *std::min_element(heights.begin(), heights.end());
    }
    float maxHeight() const {
        return heights.empty() ? 0 : *std::max_element(heights.begin(), heights.end());
    }
};

}  // namespace engine
