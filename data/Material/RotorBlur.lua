return { color = "#FFFFFF50", unlit = true }
