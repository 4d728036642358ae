return { color = "#FFF6C060", tint = "cover", unlit = true }
