return { tint = "paint", color = "#7ADBD0" }
