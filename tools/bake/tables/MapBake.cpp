/*
 * Unpacks the run texts of map_scale into grids of 16 rows by 32 columns, refusing other sizes,
 * and outputs them with mapRes and the expanded map records.
 */
#include "bake/tables/TableBakers.h"

namespace bake {

void bakeMaps(const json& source, Modules& out) {
    Expander expander("mapConfig", source);
    json modules = expander.modules();
    json grids = json::object();
    const json& rows = modules["map_scale"]["$runs"];
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        json grid = json::array();
        int n = 0;
        for (const json& row : it.value()) {
            // Rows are counted from 1 in error messages.
            std::string where = "row " + std::to_string(++n);
            std::vector<json> cells = runs(row.get<std::string>(), "map_scale", it.key(), where);
            // For example "9x6 8 9x25" gives 6 + 1 + 25 = 32 cells and passes.
            if (cells.size() != 32)
                fail("map_scale", it.key(), where,
                     "holds " + std::to_string(cells.size()) + " columns, not 32");
            grid.push_back(cells);
        }
        if (grid.size() != 16)
            fail("map_scale", it.key(), "", "holds " + std::to_string(grid.size()) + " rows, not 16");
        grids[it.key()] = grid;
    }
    out["mapRes"] = modules["mapRes"];
    out["map_scale"] = grids;
    out["mapConfig"] = expander.records();
}

} // namespace bake
