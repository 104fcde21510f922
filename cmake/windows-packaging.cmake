# brindle.exe's resources, the installer and the portable zip.
