#include "bake/tables/TableBakers.h"

namespace bake {

void bakeStages(const json&, const json&, const json&, Modules&) {
}
void checkStages(const Modules&) {
}

} // namespace bake
