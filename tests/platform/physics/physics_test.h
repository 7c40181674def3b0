/*
 * Gives the physics tests their building blocks: boxes, a floor, unit crates with a body, and a
 * flat triangle mesh.
 */
#pragma once

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "support/engine_test.h"

class PhysicsTest : public EngineTest {
protected:
    static Ref<Object> Block(Vec3 position, Vec3 size, Quat rotation = {}) {
        const Ref<Object> block = Object::Create("Block", {position, rotation});
        block->Add<BoxCollider>(size);
        return block;
    }
    // Two thick and centred at -1, so its top lies at y = 0.
    static Ref<Object> Floor() { return Block({0, -1, 0}, {3000, 2, 3000}); }
    static Ref<Rigidbody> Crate(Vec3 position) { return Block(position, Vec3{1})->Add<Rigidbody>(); }

    /// A level sheet of triangles, 40 cells each way.
    static Ref<Object> Sheet(Pose pose, float cell) {
        const auto mesh = std::make_shared<Mesh>();
        auto& indices = mesh->submeshes.emplace_back();
        for (std::uint32_t i = 0; i < 41 * 41; ++i) {
            // Taking 20 from every part centres the sheet and brings y to 0: i = 0 gives (-20, 0,
            // -20) times the cell.
            mesh->vertices.push_back((Vec3(i % 41, 20, i / 41) - 20.f) * cell);
            // The last row and column start no cell, so 41 vertices a side make 40 cells.
            if (i % 41 < 40 && i / 41 < 40) indices.insert(indices.end(), {i, i + 41, i + 1, i + 1, i + 41, i + 42});
        }
        const Ref<Object> sheet = Object::Create("Sheet", pose);
        sheet->Add<MeshCollider>(mesh);
        return sheet;
    }
};
