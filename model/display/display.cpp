// The one instantiation of the model's box of display records.
#include "model/display/display.h"

#include "model/boxed_impl.h"

namespace velkona {

template class Boxed<DisplayRecords>;

}  // namespace velkona
