return { color = "#FFD23A", tint = "paint" }
