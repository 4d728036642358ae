return { color = "#FFD23A", tint = "paint", glow = 0.3 }
