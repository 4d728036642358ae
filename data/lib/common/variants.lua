-- For a template that serves every world: a node with one child for each variant, of which the game shows the current
-- world's. `make(look, variant)` gives a child's mesh.

local s = require("solids")

return function(looks, make)
  return { "Variants", s.times(#looks, function(variant)
    return { "Variant" .. variant, active = variant == 1, Mesh = make(looks[variant], variant) }
  end) }
end
