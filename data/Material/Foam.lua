return { pattern = "foam", color = "#FFFFFFF0", accent = "#FFFFFF", tile = 1.2, glow = 0.6 }
